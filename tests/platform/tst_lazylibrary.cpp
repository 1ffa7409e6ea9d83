// Libraries opened at their first use: the program's start loads none of the print system's or
// the speech synthesiser's libraries, and a library or function that is missing is said, not a
// crash.
#include "platform/lazylibrary.h"

#include <QProcess>
#include <QTest>
#include <cstring>

class TestLazyLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensAndResolves() {
        void* libc = openLibrary("libc.so.6");
        QVERIFY(libc);
        decltype(&std::strlen) length = nullptr;
        QVERIFY(resolve(libc, length, "strlen"));
        QCOMPARE(length("Taudrin"), size_t(7));
    }

    void missingLibraryOrFunction() {
        decltype(&std::strlen) length = &std::strlen;
        QVERIFY(!openLibrary("libtaudrin-no-such-library.so.0"));
        QVERIFY(!resolve(nullptr, length, "strlen"));
        QVERIFY(!length);
        length = &std::strlen;
        QVERIFY(!resolve(openLibrary("libc.so.6"), length, "taudrin_no_such_function"));
        QVERIFY(!length);
    }

    // What the dynamic loader brings in before main: the libraries of printing and speech (and the
    // dozens they bring) are not among them.
    void programStartsWithoutPrintOrSpeechLibraries() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAUDRIN_PROGRAM), QStringList());
        QVERIFY(program.waitForFinished(30000));
        const QString loaded = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(loaded.contains(QLatin1String("libQt6Widgets")), qPrintable(loaded));
        for (const char* library : {"libcups", "libespeak-ng", "libpcaudio", "libasound", "libpulse", "libgnutls"})
            QVERIFY2(!loaded.contains(QLatin1String(library)), library);
    }
};

QTEST_GUILESS_MAIN(TestLazyLibrary)
#include "tst_lazylibrary.moc"
