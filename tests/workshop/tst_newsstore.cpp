// The news page file "index": its records per layout, what comes back from it, and files that
// are not page files.
#include "core/cp1252.h"
#include "core/leftovers.h"
#include "killedsave.h"
#include "platform/setlock.h"
#include "workshop/newsstore.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray spaces(int n) {
    return QByteArray(n, ' ');
}

// A page of three pictures, each of one colour.
struct Page {
    QList<QColor> colours;
    NewsTexts texts;

    QList<QImage> pictures() const {
        QList<QImage> images;
        for (const QColor& colour : colours) {
            QImage image(120, 90, QImage::Format_RGB32);
            image.fill(colour);
            images << image;
        }
        return images;
    }
};

const Page OldPage{{Qt::red, Qt::green, Qt::blue},
                   {1, "Festa major", {"El primer dia", "La cercavila", "Els focs"}}};
const Page NewPage{{Qt::yellow, Qt::magenta, Qt::cyan},
                   {3, QString::fromUtf8("Excursió"), {"Al bosc", "Al riu"}}};

// Saved by a second copy of the program after the first was killed saving NewPage.
const Page LastPage{{Qt::black, Qt::white, Qt::gray}, {2, "Versio C", {"u", "dos", "tres"}}};

bool saveNewPage(const QString& folder) {
    const Page& page = saveChildVariant() == "C" ? LastPage : NewPage;
    return writeNewsFolder(folder, page.pictures(), page.texts);
}

// Puts the page's files into folder under the names in upper case ("INDEX", "DIBU1.JPG"), as
// another system writes them, or in this program's, beside whatever it holds.
void plantPage(const QString& folder, const Page& page, bool upper) {
    QTemporaryDir scratch;
    QVERIFY(writeNewsFolder(scratch.path(), page.pictures(), page.texts));
    for (const QString& name : QDir(scratch.path()).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(scratch.path()).filePath(name),
                            QDir(folder).filePath(upper ? name.toUpper() : name)));
}

bool near(QRgb a, QColor b) {
    return qAbs(qRed(a) - b.red()) < 12 && qAbs(qGreen(a) - b.green()) < 12 && qAbs(qBlue(a) - b.blue()) < 12;
}

// Everything in a folder but the lock file a page's save leaves there for good, in the order of
// their characters' codes, capitals first.
QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeOne(QLatin1String(LockFileName));
    names.sort();
    return names;
}

// Whether the page is what opening the page file gives the news page window: its texts and the
// pictures it is handed.
bool openedAs(const QString& index, const Page& page) {
    QList<QByteArray> pictures;
    const std::optional<QByteArray> bytes = loadNewsIndexBytes(index, nullptr, &pictures);
    const std::optional<NewsTexts> texts = bytes ? readNewsIndex(*bytes) : std::nullopt;
    if (!texts || *texts != page.texts) return false;
    for (int n = 0; n < page.colours.size(); ++n) {
        const QImage picture = QImage::fromData(pictures.value(n));
        if (picture.isNull() || !near(picture.pixel(60, 45), page.colours[n])) return false;
    }
    return true;
}

// Whether the page read from the folder, as the news page window reads it, is the page.
bool samePage(const NewsTexts& texts, const QString& folder, const Page& page) {
    if (texts != page.texts) return false;
    for (int n = 0; n < page.colours.size(); ++n) {
        const QImage picture(QDir(folder).filePath(newsPictureName(n)));
        if (picture.isNull() || !near(picture.pixel(60, 45), page.colours[n])) return false;
    }
    return true;
}
} // namespace

class TestNewsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each layout writes exactly its records, whole: the digit and title, then each body in its
    // records, the room left filled with spaces.
    void records_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("bodyRecords");
        QTest::newRow("0") << 0 << QList<int>{5};
        QTest::newRow("1") << 1 << QList<int>{3, 3, 3};
        QTest::newRow("2") << 2 << QList<int>{1, 4, 1};
        QTest::newRow("3") << 3 << QList<int>{2, 2};
    }
    void records() {
        QFETCH(int, layout);
        QFETCH(QList<int>, bodyRecords);
        NewsTexts texts{layout, "Notícia", {}};
        for (int b = 0; b < bodyRecords.size(); ++b)
            texts.bodies << QString("cos %1").arg(b);
        const QByteArray index = writeNewsIndex(texts);
        int count = 1;
        for (int n : bodyRecords)
            count += n;
        QCOMPARE(newsRecordCount(layout), count);
        QCOMPARE(index.size(), count * 500);
        QCOMPARE(index.left(500), QByteArray::number(layout) + toCp1252("Notícia") + spaces(492));
        int r = 1;
        for (int b = 0; b < bodyRecords.size(); ++b) {
            QCOMPARE(index.mid(r * 500, 500), "cos " + QByteArray::number(b) + spaces(495));
            for (int k = 1; k < bodyRecords[b]; ++k)
                QCOMPARE(index.mid((r + k) * 500, 500), spaces(500));
            r += bodyRecords[b];
        }
        QCOMPARE(readNewsIndex(index), std::optional<NewsTexts>(texts));
        QVERIFY(writeNewsIndex({4, "x", {}}).isEmpty());
    }

    // What a box gets back: the fill trimmed from the end only, line breaks whole across
    // records, the title's 60 characters; saving again writes the same bytes.
    void textsComeBack_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body"); // the second body of layout 2 (2000 characters)
        QTest::addColumn<QString>("titleBack");
        QTest::addColumn<QString>("bodyBack");
        const QString a499(499, 'a');
        QTest::newRow("line break across records") << "T" << a499 + "\nsegon"
                                                   << "T" << a499 + "\nsegon";
        QTest::newRow("space as 500th character") << "T" << a499 + " b"
                                                  << "T" << a499 + " b";
        QTest::newRow("inner and trailing spaces") << "  dos  "
                                                   << "  u\n\n  dos   "
                                                   << "  dos"
                                                   << "  u\n\n  dos";
        QTest::newRow("60-character title") << QString(59, 'x') + "y"
                                            << "" << QString(59, 'x') + "y"
                                            << "";
        QTest::newRow("longer title cut at 60") << QString(60, 'x') + "zz"
                                                << "" << QString(60, 'x') << "";
        QTest::newRow("catalan and cp1252") << "Plaça l·lí €"
                                            << "“ça” — ñ"
                                            << "Plaça l·lí €"
                                            << "“ça” — ñ";
        QTest::newRow("CR LF from elsewhere") << "T"
                                              << "u\r\ndos\rtres"
                                              << "T"
                                              << "u\ndos\ntres";
        QTest::newRow("body full to the last character") << "T" << QString(1999, 'c') + "\n"
                                                         << "T" << QString(1999, 'c');
    }
    void textsComeBack() {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, titleBack);
        QFETCH(QString, bodyBack);
        const QByteArray index = writeNewsIndex({2, title, {"primer", body, "últim"}});
        QCOMPARE(index.size(), 7 * 500);
        const std::optional<NewsTexts> back = readNewsIndex(index);
        QVERIFY(back);
        QCOMPARE(back->layout, 2);
        QCOMPARE(back->title, titleBack);
        QCOMPARE(back->bodies, QStringList({"primer", bodyBack, "últim"}));
        QCOMPARE(writeNewsIndex(*back), index);
    }

    // Room is counted as stored: a line break takes two, and is never split at the end.
    void fitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("fitted");
        QTest::addColumn<int>("stored");
        QTest::newRow("fits") << "abc" << 3 << "abc" << 3;
        QTest::newRow("cut") << "abcd" << 3 << "abc" << 4;
        QTest::newRow("line break counts two") << "a\nb" << 4 << "a\nb" << 4;
        QTest::newRow("line break not split") << "ab\nc" << 3 << "ab" << 5;
        QTest::newRow("ŀ is stored as l·, not split") << QString::fromUtf8("coŀl") << 3 << "co" << 5;
        QTest::newRow("one character beyond the plane")
            << QString("a") + QString::fromUcs4(U"\U0001F600") + "b" << 2
            << QString("a") + QString::fromUcs4(U"\U0001F600") << 3;
    }
    void fitting() {
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QString, fitted);
        QFETCH(int, stored);
        QCOMPARE(newsFitText(text, capacity), fitted);
        QCOMPARE(newsStoredLength(text), stored);
    }

    void capacities() {
        QCOMPARE(newsBoxCapacity(0, NewsTitleBody), 60);
        QCOMPARE(newsBoxCapacity(0, 0), 2500);
        QCOMPARE(newsBoxCapacity(1, 2), 1500);
        QCOMPARE(newsBoxCapacity(2, 0), 500);
        QCOMPARE(newsBoxCapacity(2, 1), 2000);
        QCOMPARE(newsBoxCapacity(2, 2), 500);
        QCOMPARE(newsBoxCapacity(3, 1), 1000);
        QCOMPARE(newsBoxCapacity(3, 2), 0);
    }

    // Only a first character "0" to "3" makes a page; short files give empty records.
    void reading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("layout"); // -1: not a page
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bodies");
        QTest::newRow("empty") << QByteArray() << -1 << "" << QStringList();
        QTest::newRow("digit 4") << QByteArray("4Títol") << -1 << "" << QStringList();
        QTest::newRow("a picture") << QByteArray("\xFF\xD8\xFF\xE0", 4) << -1 << "" << QStringList();
        QTest::newRow("a space first") << spaces(3500) << -1 << "" << QStringList();
        QTest::newRow("title only") << QByteArray("3Hola") << 3 << "Hola" << QStringList{"", ""};
        QTest::newRow("cut in the second body")
            << QByteArray("1T") + spaces(498) + QByteArray(1500, 'a') + "bb" << 1 << "T"
            << QStringList{QString(1500, 'a'), "bb", ""};
        QTest::newRow("zero bytes as fill")
            << QByteArray("0Nit") + QByteArray(496, '\0') + "x\0\0" << 0 << "Nit" << QStringList{"x"};
    }
    void reading() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, layout);
        QFETCH(QString, title);
        QFETCH(QStringList, bodies);
        const std::optional<NewsTexts> texts = readNewsIndex(bytes);
        QCOMPARE(texts.has_value(), layout >= 0);
        if (!texts) return;
        QCOMPARE(texts->layout, layout);
        QCOMPARE(texts->title, title);
        QCOMPARE(texts->bodies, bodies);
    }

    // A page saved again, killed at each rename and sync of its save: opening it finds its old
    // texts and pictures or its new ones, never part of each, and the next start leaves nothing
    // of the save beside them.
    void aKilledSaveLeavesTheOldPageOrTheNew() {
        QTemporaryDir dir;
        const QString program = dir.filePath("Taudrin");
        const QString folder = QDir(program).filePath("noticies/festa");
        const QString index = QDir(folder).filePath(newsIndexName());
        const QStringList saved{".taudrin-lock", "DIBU1.jpg", "DIBU2.jpg", "DIBU3.jpg", "index"};
        QList<int> states;
        const auto prepare = [&] { QVERIFY(writeNewsFolder(folder, OldPage.pictures(), OldPage.texts)); };
        const auto check = [&](int step) {
            const std::optional<QByteArray> bytes = loadNewsIndexBytes(index);
            const std::optional<NewsTexts> texts = bytes ? readNewsIndex(*bytes) : std::nullopt;
            QVERIFY(texts);
            const int state = samePage(*texts, folder, OldPage)   ? 1
                              : samePage(*texts, folder, NewPage) ? 2
                                                                  : -1;
            QVERIFY2(state > 0, qPrintable(QString("a mix at step %1").arg(step)));
            QVERIFY2(states.isEmpty() || state >= states.last(),
                     qPrintable(QString("old again at step %1").arg(step)));
            states << state;
            clearSaveLeftovers(program); // the next start
            QCOMPARE(
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                saved);
        };
        const int steps = killAtEveryStep(folder, prepare, check);
        QVERIFY2(steps >= 8, qPrintable(QString::number(steps)));
        QVERIFY(states.contains(2) && states.first() == 1);
    }

    // A save killed at each moment, then the same page saved whole by another copy of the
    // program before anything read it: the next start and the page read back give the last save,
    // never the killed one landing over it.
    void aKilledSaveNeverLandsOverANewerOne() {
        QTemporaryDir dir;
        const QString program = dir.filePath("Taudrin");
        const QString folder = QDir(program).filePath("noticies/festa");
        const QString index = QDir(folder).filePath(newsIndexName());
        const QStringList saved{".taudrin-lock", "DIBU1.jpg", "DIBU2.jpg", "DIBU3.jpg", "index"};
        const auto prepare = [&] { QVERIFY(writeNewsFolder(folder, OldPage.pictures(), OldPage.texts)); };
        const auto check = [&](int step) {
            QCOMPARE(runSaveChild(folder, 0, "C"), ChildEnd::Saved);
            clearSaveLeftovers(program); // the next start
            const std::optional<QByteArray> bytes = loadNewsIndexBytes(index);
            const std::optional<NewsTexts> texts = bytes ? readNewsIndex(*bytes) : std::nullopt;
            QVERIFY(texts);
            QVERIFY2(samePage(*texts, folder, LastPage),
                     qPrintable(QString("not the last save at step %1").arg(step)));
            QCOMPARE(
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                saved);
        };
        const int steps = killAtEveryStep(folder, prepare, check);
        QVERIFY2(steps >= 8, qPrintable(QString::number(steps)));
    }

    // A page whose names are in another case ("INDEX", as another system wrote them), or that an
    // earlier version left with every name twice (its save beside an older page in upper case),
    // saved again and killed at each moment: opened by either page file it is all old or all
    // new, and a save keeps one file of each name, in the case it had.
    void aPageInAnotherCaseIsOpenedWhole_data() {
        QTest::addColumn<bool>("twins");
        QTest::newRow("upper case") << false;
        QTest::newRow("every name twice") << true;
    }
    void aPageInAnotherCaseIsOpenedWhole() {
        QFETCH(bool, twins);
        QTemporaryDir dir;
        const QString program = dir.filePath("Taudrin");
        const QString folder = QDir(program).filePath("noticies/festa");
        const QStringList upper{"DIBU1.JPG", "DIBU2.JPG", "DIBU3.JPG", "INDEX"};
        const QStringList own{"DIBU1.jpg", "DIBU2.jpg", "DIBU3.jpg", "index"};
        const QStringList saved = twins ? own : upper;
        QStringList left = twins ? QStringList(upper + own) : upper;
        left.sort();
        const QStringList indexes{"INDEX", "index"};
        QList<int> states;
        const auto prepare = [&] {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(QDir().mkpath(folder));
            // The twins in upper case hold a page older still, which is never to be read.
            if (twins) plantPage(folder, LastPage, true);
            plantPage(folder, OldPage, !twins);
        };
        const auto check = [&](int step) {
            clearSaveLeftovers(program); // the next start
            for (const QString& index : indexes) {
                const QString path = QDir(folder).filePath(index);
                const int state = openedAs(path, OldPage) ? 1 : openedAs(path, NewPage) ? 2 : -1;
                QVERIFY2(state > 0, qPrintable(QString("a mix by %1 at step %2").arg(index).arg(step)));
                QVERIFY2(states.isEmpty() || state >= states.last(),
                         qPrintable(QString("old again at step %1").arg(step)));
                states << state;
            }
            // A save completed leaves no twin beside the page, whoever completed it.
            QCOMPARE(entries(folder), states.last() == 2 ? saved : left);
        };
        const int steps = killAtEveryStep(folder, prepare, check);
        QVERIFY2(steps >= 8, qPrintable(QString::number(steps)));
        QVERIFY(states.contains(2) && states.first() == 1);
        QCOMPARE(entries(folder), saved);
        for (const QString& index : indexes)
            QVERIFY(openedAs(QDir(folder).filePath(index), NewPage));
    }
};

QTEST_MAIN_WRAPPER(TestNewsStore, QTEST_MAIN_SETUP() TAUDRIN_SAVE_CHILD(saveNewPage))
#include "tst_newsstore.moc"
