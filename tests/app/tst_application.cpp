// The application as main() builds it: its generator is seeded from the clock at every start, so
// the windows that never reseed it do not deal the same exercise each time.
#include "app/application.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The user's folders go to a temporary folder, as the program's start fills them.
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(home_.path()).filePath("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir(home_.path()).filePath("cache")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home_.path()).filePath("config")));
    }

    void eachStartDrawsAfresh() {
        const double fixed = Random().Rnd();
        QList<double> first;
        for (int start = 0; start < 2; ++start) {
            Application app;
            QVERIFY(app.services().programFolder.startsWith(home_.path()));
            first << app.services().random.Rnd();
        }
        QVERIFY2(first[0] != fixed && first[1] != fixed, "the fixed seed's first draw");
        QVERIFY(first[0] != first[1]);
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
