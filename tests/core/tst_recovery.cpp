// Work kept at an ending signal: always a new folder of the program's own naming, never one
// already there; windows with nothing unsaved leave no folder; the next start tells it once.
#include "core/formwindow.h"
#include "core/recovery.h"
#include "testservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A window whose unsaved work, when it has any, is one file.
class keeper : public Form {
    Q_OBJECT
public:
    explicit keeper(Services& s) : Form(s) {}
    bool keepUnsavedWork(const QString& folder) override {
        if (work.isEmpty()) return true;
        QFile file(QDir(folder).filePath(QStringLiteral("feina.txt")));
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(work.toUtf8()) > 0;
    }
    QString work;
};

namespace {
const QDateTime When(QDate(2024, 5, 1), QTime(13, 45, 7));

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newFolderEveryTime() {
        QTemporaryDir dir;
        const QString root = recovery::root(dir.path());
        QCOMPARE(root, dir.filePath("recuperat"));
        // The root is made when missing.
        const QString first = recovery::makeFolder(root, When);
        QCOMPARE(first, QDir(root).filePath("2024-05-01_13-45-07"));
        QVERIFY(QFileInfo(first).isDir());
        writeFile(QDir(first).filePath("carta.txt"), "primera");
        // The same second again, and a file and a folder of the user's standing where the next
        // names would go: each is left as it was.
        writeFile(QDir(root).filePath("2024-05-01_13-45-07_2"), "de l'usuari");
        QVERIFY(QDir(root).mkdir("2024-05-01_13-45-07_3"));
        writeFile(QDir(root).filePath("2024-05-01_13-45-07_3/carta.txt"), "també");
        const QString second = recovery::makeFolder(root, When);
        QCOMPARE(second, QDir(root).filePath("2024-05-01_13-45-07_4"));
        QVERIFY(QDir(second).isEmpty());
        QCOMPARE(contents(QDir(first).filePath("carta.txt")), QByteArray("primera"));
        QCOMPARE(contents(QDir(root).filePath("2024-05-01_13-45-07_2")), QByteArray("de l'usuari"));
        QCOMPARE(contents(QDir(root).filePath("2024-05-01_13-45-07_3/carta.txt")), QByteArray("també"));
        QCOMPARE(recovery::makeFolder(root, When.addSecs(1)), QDir(root).filePath("2024-05-01_13-45-08"));
    }

    void noFolderWhereNoneCanBe() {
        QTemporaryDir dir;
        writeFile(dir.filePath("recuperat"), "un fitxer");
        QCOMPARE(recovery::makeFolder(recovery::root(dir.path()), When), QString());
        QCOMPARE(contents(dir.filePath("recuperat")), QByteArray("un fitxer"));
    }

    void windowsWriteIntoTheFolder() {
        TestServices t;
        keeper& window = t.forms().get<keeper>();
        // Nothing unsaved: no folder is left.
        QCOMPARE(keepUnsavedWork(t.forms(), t.programFolder()), QString());
        QVERIFY(QDir(recovery::root(t.programFolder())).isEmpty());
        window.work = QStringLiteral("Hola");
        const QString folder = keepUnsavedWork(t.forms(), t.programFolder());
        QVERIFY(folder.startsWith(recovery::root(t.programFolder()) + '/'));
        QCOMPARE(contents(QDir(folder).filePath("feina.txt")), QByteArray("Hola"));
        // A second end keeps its work apart.
        const QString again = keepUnsavedWork(t.forms(), t.programFolder());
        QVERIFY(!again.isEmpty() && again != folder);
        QCOMPARE(contents(QDir(folder).filePath("feina.txt")), QByteArray("Hola"));
    }

    void toldOnceAtStart() {
        TestServices t;
        const QString root = recovery::root(t.programFolder());
        tellKeptWork(t.services(), nullptr);
        QVERIFY(t.dialogs.messages.isEmpty());
        const QString first = recovery::makeFolder(root, When);
        writeFile(QDir(first).filePath("carta.txt"), "x");
        QVERIFY(QDir(first).mkdir("auca"));
        const QString empty = recovery::makeFolder(root, When.addSecs(60));
        const QString second = recovery::makeFolder(root, When.addSecs(120));
        writeFile(QDir(second).filePath("document.rtf"), "x");
        QCOMPARE(recovery::untold(root), QStringList({first, second}));

        tellKeptWork(t.services(), nullptr);
        QCOMPARE(t.dialogs.messages.size(), 1);
        const QString text = t.dialogs.messages.first();
        QVERIFY2(text.startsWith("En tancar-se el programa es va desar la feina sense desar a:"),
                 qPrintable(text));
        for (const QString& part : {first, second, QStringLiteral("carta.txt"), QStringLiteral("auca"),
                                    QStringLiteral("document.rtf")})
            QVERIFY2(text.contains(part), qPrintable(part));
        QVERIFY(!text.contains(empty));
        QVERIFY(!text.contains(".avisat"));
        QCOMPARE(t.dialogs.messageTitles, QStringList("Taudrin"));

        // Told: the next start says nothing, and the work is still there.
        tellKeptWork(t.services(), nullptr);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(recovery::untold(root).isEmpty());
        QCOMPARE(contents(QDir(first).filePath("carta.txt")), QByteArray("x"));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
