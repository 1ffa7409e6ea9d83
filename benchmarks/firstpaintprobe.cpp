// Loaded into a program started for timing (LD_PRELOAD): at the first paint of any widget it
// prints the process's resident memory in MiB and ends it. The same probe in both programs makes
// their first paints measured alike, and the programs themselves stay as they ship.
#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

namespace {
// The resident memory of this process, in MiB, read without allocating much.
double residentMiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf", &kib) == 1) break;
    std::fclose(status);
    return kib / 1024;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            std::printf("%.2f\n", residentMiB());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(o, e);
    }
};

void installProbe() {
    static FirstPaint filter;
    QCoreApplication::instance()->installEventFilter(&filter);
}
} // namespace

// Runs as the application object is made, before the program shows anything.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
