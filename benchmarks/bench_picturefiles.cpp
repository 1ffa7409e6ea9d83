// The picture files that cost most to read, each chosen in every window that reads pictures (the
// effects, scissors, puzzle, photo packing, montage and postcard), timed next to choosing a
// 12-megapixel photo in the same window in the same run. Also timed: the longest the window stops
// (its event loop turns no more) while it reads, which must stay under half a second for every
// file, and a 100-megapixel photo and the largest colour PNG still read, which decode aside.
#include "app/application.h"
#include "benchsetup.h"
#include "files.h"
#include "median.h"
#include "picturebomb.h"
#include "picturekit/picturefilelist.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

struct Window {
    const char* name;
    const char* form;
    bool fromMenu; // an item of the picture files menu, else the entry chosen in the list
};

struct Timing {
    double ms = 0;     // the choice, from start to end
    double stopMs = 0; // the longest the event loop did not turn meanwhile
};

// Watches the event loop while a choice is made: a timer that turns every millisecond notes the
// longest gap between its turns, and closes any message box the window shows (its "Error").
class LoopWatch {
public:
    LoopWatch() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    }
    Timing time(const std::function<void()>& choose) {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        timer_.start();
        choose();
        const qint64 end = clock_.nsecsElapsed();
        longest_ = std::max(longest_, end - last_);
        timer_.stop();
        return {end / 1e6, longest_ / 1e6};
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0, longest_ = 0;
};

// The window chooses the one file of the folder: from its menu, or from its list.
Timing choose(LoopWatch& watch, QWidget* window, const Window& w, const QString& folder) {
    auto* list = window->findChild<PictureFileList*>(QStringLiteral("File1"));
    list->setPath(folder); // nothing selected
    auto* item = window->findChild<QAction*>(QStringLiteral("lista_0"));
    return watch.time([&] {
        if (w.fromMenu)
            item->trigger();
        else
            list->setCurrentRow(0);
    });
}

} // namespace

int main(int argc, char** argv) {
    BenchHome home;
    quietOffscreenNotes();
    QApplication qapp(argc, argv);
    setUpApplication();
    QTemporaryDir dir;
    // Each file alone in a folder of its own, under a name the lists show.
    QStringList names{QStringLiteral("12-megapixel photo")};
    names += costlyPictureFiles();
    names += {QStringLiteral("100-megapixel photo"), QStringLiteral("RGB PNG 8000 x 5000")};
    QStringList folders;
    for (int i = 0; i < names.size(); ++i) {
        const QString folder = dir.filePath(QString::number(i));
        QDir().mkpath(folder);
        folders.append(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("foto.jpg"));
        bool made = false;
        if (i == 0)
            made = writePhoto(largePhoto(), file);
        else if (names[i] == QLatin1String("100-megapixel photo"))
            made = writePhoto(
                largePhoto().scaled(12240, 8160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), file);
        else if (names[i] == QLatin1String("RGB PNG 8000 x 5000"))
            made = writeFileBytes(file, pictureBombPng(QSize(8000, 5000)));
        else
            made = makeCostlyPictureFile(names[i], file);
        if (!made) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(names[i]));
            return 1;
        }
    }
    const Window windows[] = {
        {"effects", "Form10", true},       {"scissors", "Form3", true}, {"puzzle", "Form4", true},
        {"photo packing", "Form8", false}, {"montage", "Form9", false}, {"postcard", "Form7", false},
    };
    Application app;
    Services& services = app.services();
    LoopWatch watch;
    constexpr int rounds = 3;
    bool allQuick = true;
    for (const Window& w : windows) {
        QWidget* window = services.forms.show(QString::fromLatin1(w.form));
        if (!window) return 1;
        std::vector<Timing> medians;
        for (int i = 0; i < names.size(); ++i) {
            std::vector<double> ms, stops;
            for (int round = 0; round <= rounds; ++round) {
                const Timing t = choose(watch, window, w, folders[i]);
                if (round == 0) continue; // the first round warms caches
                ms.push_back(t.ms);
                stops.push_back(t.stopMs);
            }
            medians.push_back({median(ms), *std::max_element(stops.begin(), stops.end())});
        }
        window->close();
        QApplication::processEvents();
        const double photo = medians[0].ms;
        std::printf("%s (%s): the 12-megapixel photo %.1f ms\n", w.name, w.form, photo);
        int worst = 1;
        for (int i = 1; i < names.size(); ++i) {
            std::printf("  %-24s %8.1f ms (%.2f x the photo), stops the window %.1f ms at most\n",
                        qPrintable(names[i]), medians[size_t(i)].ms, medians[size_t(i)].ms / photo,
                        medians[size_t(i)].stopMs);
            if (i <= costlyPictureFiles().size() && medians[size_t(i)].ms > medians[size_t(worst)].ms)
                worst = i;
            allQuick = allQuick && medians[size_t(i)].stopMs <= 500;
        }
        std::printf("  worst of the costly files: %s, %.1f ms, ratio %.2f\n", qPrintable(names[worst]),
                    medians[size_t(worst)].ms, medians[size_t(worst)].ms / photo);
    }
    std::printf("limit: no file stops a window for more than 500 ms\n");
    return allQuick ? 0 : 1;
}
