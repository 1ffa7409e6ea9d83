// A saved comic strip's folder without widgets: the caption file's records, writing and reading.
#include "comicstrip/aucafolder.h"
#include "core/leftovers.h"
#include "files.h"
#include "fulldisk.h"
#include "killedsave.h"
#include "platform/setlock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using comicstrip::AucaFolder;
using comicstrip::AucaStrip;

namespace {
QImage filled(QColor colour) {
    QImage image(188, 117, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

AucaStrip sampleStrip() {
    AucaStrip strip;
    const QColor colours[] = {Qt::red,  Qt::green,   Qt::blue,     Qt::yellow, Qt::cyan,
                              Qt::gray, Qt::magenta, Qt::darkBlue, Qt::black};
    for (int i = 0; i < comicstrip::Panels; ++i) {
        strip.pictures[i] = filled(colours[i]);
        strip.first[i] = QStringLiteral("panell %1").arg(i);
        strip.second[i] = QStringLiteral("primera línia %1\nsegona").arg(i);
    }
    return strip;
}

bool near(QRgb a, QColor b) {
    return qAbs(qRed(a) - b.red()) < 12 && qAbs(qGreen(a) - b.green()) < 12 && qAbs(qBlue(a) - b.blue()) < 12;
}

// The strip a killed child saves over sampleStrip(): every panel and caption differs.
AucaStrip otherStrip() {
    const AucaStrip sample = sampleStrip();
    AucaStrip strip;
    for (int i = 0; i < comicstrip::Panels; ++i) {
        strip.pictures[i] = sample.pictures[(i + 1) % comicstrip::Panels];
        strip.first[i] = QStringLiteral("nou %1").arg(i);
        strip.second[i] = QStringLiteral("altra %1").arg(i);
    }
    return strip;
}

bool saveOtherStrip(const QString& folder) {
    return AucaFolder::write(folder, otherStrip());
}

bool sameStrip(const AucaStrip& read, const AucaStrip& strip) {
    for (int i = 0; i < comicstrip::Panels; ++i)
        if (read.first[i] != strip.first[i] || read.second[i] != strip.second[i] ||
            read.pictures[i].isNull() ||
            !near(read.pictures[i].pixel(90, 60), strip.pictures[i].pixelColor(90, 60)))
            return false;
    return true;
}

// Everything in a folder but the lock file a strip's save leaves there for good, in the order of
// their characters' codes, capitals first.
QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeOne(QLatin1String(LockFileName));
    names.sort();
    return names;
}

// The names of a strip's files as this program saves them, or in upper case as another system
// writes them ("ARXI.TXT", "DIBU1.JPG").
QStringList stripNames(bool upper) {
    QStringList names;
    for (int i = 0; i < comicstrip::Panels; ++i)
        names << AucaFolder::pictureName(i);
    names << AucaFolder::captionFileName();
    if (upper)
        for (QString& name : names)
            name = name.toUpper();
    return names;
}

// Puts the strip's files into folder under those names, beside whatever it holds.
void plantStrip(const QString& folder, const AucaStrip& strip, bool upper) {
    QTemporaryDir scratch;
    QVERIFY(AucaFolder::write(scratch.path(), strip));
    const QStringList from = stripNames(false);
    const QStringList to = stripNames(upper);
    for (qsizetype n = 0; n < from.size(); ++n)
        QVERIFY(QFile::copy(QDir(scratch.path()).filePath(from[n]), QDir(folder).filePath(to[n])));
}

// How the names of an old strip's files stand.
enum class OldNames {
    AsSaved,
    UpperCase, // all in upper case, as another system wrote them
    Twins,     // an earlier version's save beside an older strip in upper case: every name twice
};
} // namespace

class TestAucaFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsAreSpaceFilled() {
        AucaStrip strip;
        strip.first[0] = "ABC";
        strip.second[1] = "un\ndos";
        strip.first[2] = QString(701, 'x');
        const QByteArray bytes = AucaFolder::captionBytes(strip);
        QCOMPARE(bytes.size(), 12600);
        QCOMPARE(bytes.left(700), QByteArray("ABC") + QByteArray(697, ' '));
        QCOMPARE(bytes.mid(700, 700), QByteArray(700, ' '));
        QCOMPARE(bytes.mid(1400, 700), QByteArray(700, 'x'));
        QCOMPARE(bytes.mid(10 * 700, 700), QByteArray("un\r\ndos") + QByteArray(693, ' '));
    }

    void captionsRoundTrip_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "el gat"
                               << "el gat";
        QTest::newRow("Catalan letters")
            << QString::fromUtf8("plaça, col·legi, 3 €") << QString::fromUtf8("plaça, col·legi, 3 €");
        QTest::newRow("outside the code page") << QString::fromUtf8("Ωmega") << "?mega";
        QTest::newRow("fill dropped") << "gos   "
                                      << "gos";
        QTest::newRow("leading spaces kept") << "  gos"
                                             << "  gos";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("whole record") << QString(700, 'z') << QString(700, 'z');
    }
    void captionsRoundTrip() {
        QFETCH(QString, caption);
        QFETCH(QString, readBack);
        AucaStrip strip;
        strip.first[4] = caption;
        strip.second[4] = "x\n" + caption;
        AucaStrip read;
        AucaFolder::readCaptions(AucaFolder::captionBytes(strip), read);
        QCOMPARE(read.first[4], readBack);
        QCOMPARE(read.second[4], QString("x\n" + readBack).left(699)); // "x" and CR LF leave 697 bytes
        QVERIFY(read.first[3].isEmpty());
    }

    void shortFileGivesEmptyCaptions() {
        AucaStrip strip = sampleStrip();
        const QByteArray bytes = AucaFolder::captionBytes(strip).left(2 * 700 + 4);
        AucaStrip read;
        read.first[5] = "old";
        AucaFolder::readCaptions(bytes, read);
        QCOMPARE(read.first[0], QString("panell 0"));
        QCOMPARE(read.first[1], QString("panell 1"));
        QCOMPARE(read.first[2], QString("pane"));
        for (int i = 3; i < comicstrip::Panels; ++i)
            QVERIFY(read.first[i].isEmpty());
        for (const QString& second : read.second)
            QVERIFY(second.isEmpty());
    }

    void fitToRecord_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kept");
        QTest::newRow("short") << "abc" << 3;
        QTest::newRow("700") << QString(700, 'a') << 700;
        QTest::newRow("701") << QString(701, 'a') << 700;
        QTest::newRow("line break counts two") << QString(698, 'a') + "\nb" << 699;
        QTest::newRow("line break that does not fit") << QString(699, 'a') + "\nb" << 699;
        QTest::newRow("ŀ counts two, as l·") << QString(698, 'a') + QString::fromUtf8("ŀŀ") << 699;
    }
    void fitToRecord() {
        QFETCH(QString, caption);
        QFETCH(int, kept);
        const QString fitted = AucaFolder::fitToRecord(caption);
        QCOMPARE(fitted.size(), kept);
        QVERIFY(AucaFolder::recordBytes(fitted) <= 700);
        QVERIFY(caption.startsWith(fitted));
    }

    void writeThenRead() {
        QTemporaryDir dir;
        const QString folder = QDir(dir.filePath("auca")).filePath("gats");
        const AucaStrip strip = sampleStrip();
        QVERIFY(AucaFolder::write(folder, strip)); // creates "auca" too
        QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(names, (QStringList{"DIBU1.jpg", "DIBU2.jpg", "DIBU3.jpg", "DIBU4.jpg", "DIBU5.jpg",
                                     "DIBU6.jpg", "DIBU7.jpg", "DIBU8.jpg", "DIBU9.jpg", "arxi.txt"}));
        QCOMPARE(QFileInfo(QDir(folder).filePath("arxi.txt")).size(), 12600);

        const std::optional<AucaStrip> read = AucaFolder::read(QDir(folder).filePath("arxi.txt"));
        QVERIFY(read);
        for (int i = 0; i < comicstrip::Panels; ++i) {
            QCOMPARE(read->first[i], strip.first[i]);
            QCOMPARE(read->second[i], strip.second[i]);
            QCOMPARE(read->pictures[i].size(), QSize(188, 117));
            QVERIFY(near(read->pictures[i].pixel(90, 60), strip.pictures[i].pixelColor(90, 60)));
        }
    }

    void readingMatchesNamesWhateverTheirCase() {
        QTemporaryDir dir;
        const AucaStrip strip = sampleStrip();
        QVERIFY(AucaFolder::write(dir.path(), strip));
        QDir d(dir.path());
        QVERIFY(d.rename("DIBU2.jpg", "dibu2.JPG"));
        QVERIFY(d.rename("arxi.txt", "ARXI.TXT"));
        QVERIFY(d.remove("DIBU4.jpg"));
        const std::optional<AucaStrip> read = AucaFolder::read(d.filePath("ARXI.TXT"));
        QVERIFY(read);
        QVERIFY(!read->pictures[1].isNull());
        QVERIFY(read->pictures[3].isNull());
        QCOMPARE(read->first[8], QString("panell 8"));

        // Saving again leaves one file of each name, in the case it had.
        QVERIFY(AucaFolder::write(dir.path(), strip));
        QCOMPARE(d.entryList(QDir::Files, QDir::Name),
                 (QStringList{"ARXI.TXT", "DIBU1.jpg", "DIBU3.jpg", "DIBU4.jpg", "DIBU5.jpg", "DIBU6.jpg",
                              "DIBU7.jpg", "DIBU8.jpg", "DIBU9.jpg", "dibu2.JPG"}));
    }

    void savedAgainIsByteForByteTheSame() {
        QTemporaryDir dir;
        AucaStrip strip = sampleStrip();
        strip.first[0] = QString::fromUtf8("ç l·l €");
        QVERIFY(AucaFolder::write(dir.path(), strip));
        const QString file = QDir(dir.path()).filePath("arxi.txt");
        const QByteArray first = readFileBytes(file);
        std::optional<AucaStrip> read = AucaFolder::read(file);
        QVERIFY(read);
        QVERIFY(AucaFolder::write(dir.path(), *read));
        QCOMPARE(readFileBytes(file), first);
    }

    void readingWhatIsNotThere_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "cap.txt";
        QTest::newRow("a folder") << "carpeta";
    }
    void readingWhatIsNotThere() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("carpeta");
        QVERIFY(!AucaFolder::read(QDir(dir.path()).filePath(name)));
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath("cap.txt")));
    }

    void foreignFileReadsSafely() {
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath("x.txt");
        QVERIFY(writeFileBytes(file, QByteArray("\0\0abc\r\n\xff", 8) + QByteArray(30000, 'q')));
        const std::optional<AucaStrip> read = AucaFolder::read(file);
        QVERIFY(read);
        QCOMPARE(read->first[0].mid(2, 4), QString("abc\n"));
        QCOMPARE(read->first[1], QString(700, 'q'));
    }

    // A strip with a panel that can't be written (no picture) changes nothing: the old strip's
    // ten files stay, and a new strip leaves no folder.
    void aStripMissingAPictureWritesNothing() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("gats");
        QVERIFY(AucaFolder::write(folder, sampleStrip()));
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QList<QByteArray> before;
        for (const QString& name : names)
            before << readFileBytes(QDir(folder).filePath(name));
        AucaStrip broken = sampleStrip();
        broken.first[0] = "nou";
        broken.pictures[5] = QImage();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
        QVERIFY(!AucaFolder::write(folder, broken));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(readFileBytes(QDir(folder).filePath(names[i])), before[i]);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
        QVERIFY(!AucaFolder::write(dir.filePath("nova"), broken));
        QVERIFY(!QFileInfo::exists(dir.filePath("nova")));
    }

    // A save killed at each of its renames and syncs: the next start and the strip read back find
    // all the old strip (or none, for a new one) or all the new one, never part of each, and
    // nothing of the save is left beside the strip; the user's own file in its folder stays. A
    // strip whose names are in another case is saved under them, one file of each name; one
    // that an earlier version left with every name twice reads whole, whichever caption file
    // is chosen, and is left with one of each once saved whole.
    void aKilledSaveLeavesTheOldStripOrTheNew_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("names"); // OldNames
        QTest::newRow("a strip saved again") << true << false << int(OldNames::AsSaved);
        QTest::newRow("a new strip") << false << false << int(OldNames::AsSaved);
        QTest::newRow("a strip folder that is a link") << true << true << int(OldNames::AsSaved);
        QTest::newRow("a strip in upper case") << true << false << int(OldNames::UpperCase);
        QTest::newRow("every name twice") << true << false << int(OldNames::Twins);
    }
    void aKilledSaveLeavesTheOldStripOrTheNew() {
        QFETCH(bool, existing);
        QFETCH(bool, linked);
        QFETCH(int, names);
        const bool upper = names == int(OldNames::UpperCase);
        const bool twins = names == int(OldNames::Twins);
        QTemporaryDir dir;
        const QString program = dir.filePath("Taudrin");
        const QString folder = QDir(AucaFolder::root(program)).filePath("gats");
        QVERIFY(QDir().mkpath(AucaFolder::root(program)));
        if (linked) {
            QVERIFY(QDir().mkpath(QDir(program).filePath("meus/gats")));
            QVERIFY(QFile::link(QDir(program).filePath("meus/gats"), folder));
        }
        const QString userFile = QDir(folder).filePath("notes.txt");
        // The files the folder holds once saved whole, and while a killed save left it.
        QStringList saved = stripNames(upper);
        QStringList left = saved;
        if (twins) left << stripNames(true);
        if (existing) {
            saved << "notes.txt";
            left << "notes.txt";
        }
        saved.sort();
        left.sort();
        // Where the user may open it: every caption file the folder holds.
        QStringList captions{AucaFolder::captionFileName()};
        if (upper) captions = QStringList{"ARXI.TXT"};
        if (twins) captions << "ARXI.TXT";
        const AucaStrip old = sampleStrip();
        const AucaStrip fresh = otherStrip();
        int lastState = 0;
        QList<int> states;
        const auto prepare = [&] {
            if (existing && !upper && !twins) {
                QVERIFY(AucaFolder::write(folder, old));
            } else {
                QVERIFY(QDir(folder).removeRecursively());
            }
            if (upper || twins) {
                QVERIFY(QDir().mkpath(folder));
                // The twins in upper case hold a strip older still, which is never to be read.
                AucaStrip older = sampleStrip();
                older.first.fill(QStringLiteral("antic"));
                for (int i = 0; i < comicstrip::Panels; ++i)
                    older.pictures[i] = old.pictures[(i + 2) % comicstrip::Panels];
                if (twins) plantStrip(folder, older, true);
                plantStrip(folder, old, upper);
            }
            if (existing) QVERIFY(writeFileBytes(userFile, "les meves notes"));
        };
        const auto stateOf = [&](const QString& caption) {
            const std::optional<AucaStrip> read = AucaFolder::read(QDir(folder).filePath(caption));
            return !read ? 0 : sameStrip(*read, old) ? 1 : sameStrip(*read, fresh) ? 2 : -1;
        };
        const auto check = [&](int step) {
            clearSaveLeftovers(program); // the next start
            const int state = stateOf(captions.first());
            states << state;
            QVERIFY2(state == 2 || state == (existing ? 1 : 0),
                     qPrintable(QString("a mix at step %1").arg(step)));
            QVERIFY2(state >= lastState, qPrintable(QString("old again at step %1").arg(step)));
            lastState = state;
            for (const QString& caption : std::as_const(captions))
                QVERIFY2(stateOf(caption) == state,
                         qPrintable(QString("%1 reads otherwise at step %2").arg(caption).arg(step)));
            // A save completed leaves no twin beside the strip, whoever completed it.
            if (state == 0)
                QVERIFY(entries(folder).isEmpty());
            else
                QCOMPARE(entries(folder), state == 2 ? saved : left);
            if (existing) QCOMPARE(readFileBytes(userFile), QByteArray("les meves notes"));
        };
        const int steps = killAtEveryStep(folder, prepare, check);
        // Every file's sync and rename is a moment tried, and the kills fell both sides of the change.
        QVERIFY2(steps >= 20, qPrintable(QString::number(steps)));
        QVERIFY(states.contains(2) && states.first() != 2);
        QCOMPARE(entries(folder), saved);
        for (const QString& caption : std::as_const(captions))
            QCOMPARE(stateOf(caption), 2);
        if (linked) QVERIFY(QFileInfo(folder).isSymLink());
    }

    // A damaged record, or a folder that refuses the renames that would complete a save cut
    // short, never keeps the strip from opening: the last whole strip is read (the new one, where
    // its record was made), and the reader is told.
    void aSaveThatCannotBeCompletedLeavesTheWholeStrip() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("gats");
        const QString caption = QDir(folder).filePath("arxi.txt");
        QVERIFY(AucaFolder::write(folder, sampleStrip()));
        QVERIFY(writeFileBytes(QDir(folder).filePath(".taudrin-set-0a0b0c"), "x"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be completed"));
        std::optional<AucaStrip> read = AucaFolder::read(caption);
        QVERIFY(read);
        QVERIFY(sameStrip(*read, sampleStrip()));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(".taudrin-set-0a0b0c")));
        // Saving again is not refused for it; once the new strip is whole, the record is set
        // aside and told no more.
        QVERIFY(AucaFolder::write(folder, otherStrip()));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(".taudrin-set-0a0b0c.apartat")));
        SetReading::Outcome outcome = SetReading::Outcome::LastWhole;
        read = AucaFolder::read(caption, &outcome);
        QVERIFY(read && sameStrip(*read, otherStrip()));
        QCOMPARE(outcome, SetReading::Outcome::Whole);
    }

    // A strip saved in upper case whose next save was killed once it was recorded; then a caption
    // file in lower case appears beside it (another system saving there): the strip opened, at
    // the first opening and after a start, is the recorded one whole, whichever caption file is
    // chosen, never that file's captions with the recorded pictures; also where the save was
    // another user's, which this user reads by its record and may not complete.
    void aLateTwinNeverMixesIn_data() {
        QTest::addColumn<bool>("startFirst");
        QTest::addColumn<bool>("anotherUser");
        QTest::newRow("opened") << false << false;
        QTest::newRow("opened after a start") << true << false;
        QTest::newRow("another user's save, opened after a start") << true << true;
    }
    void aLateTwinNeverMixesIn() {
        QFETCH(bool, startFirst);
        QFETCH(bool, anotherUser);
        if (anotherUser && ::geteuid() != 0) QSKIP("only root can run a save as another user");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString program = dir.filePath("Taudrin");
        const QString folder = QDir(AucaFolder::root(program)).filePath("gats");
        std::optional<EnvironmentSet> otherUser;
        if (anotherUser) otherUser.emplace(SaveAsUserVariable, "65534");
        AucaStrip twin = sampleStrip();
        twin.first.fill(QStringLiteral("bessó"));
        int recorded = 0;
        const auto prepare = [&] {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(QDir().mkpath(folder));
            for (const QString& made : {program, AucaFolder::root(program), folder})
                QVERIFY(::chmod(QFile::encodeName(made).constData(), 0777) == 0);
            plantStrip(folder, sampleStrip(), true);
        };
        const auto check = [&](int step) {
            if (QDir(folder).entryList({".taudrin-set-*"}, QDir::Files | QDir::Hidden).isEmpty()) return;
            ++recorded;
            QVERIFY(writeFileBytes(QDir(folder).filePath("arxi.txt"), AucaFolder::captionBytes(twin)));
            if (startFirst) clearSaveLeftovers(program);
            for (const QString& caption : {"arxi.txt", "ARXI.TXT", "arxi.txt"}) {
                const std::optional<AucaStrip> read = AucaFolder::read(QDir(folder).filePath(caption));
                QVERIFY2(
                    read && sameStrip(*read, otherStrip()),
                    qPrintable(
                        QString("%1 at step %2: %3").arg(caption).arg(step).arg(read ? read->first[0] : "")));
            }
        };
        QVERIFY(killAtEveryStep(folder, prepare, check, 2) > 0);
        QVERIFY(recorded > 0);
    }

    // A strip in a folder two users may write (mode 777): the other user's save, killed at its
    // moments, leaves a record this user may not complete. The strip is still read whole, old or
    // new, by what the record says its files hold, or not at all with the reason; never a mix.
    void aStripAnotherUserLeftHalfSavedIsReadWhole() {
        if (::geteuid() != 0) QSKIP("only root can run a save as another user");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString folder = dir.filePath("gats");
        const QString caption = QDir(folder).filePath("arxi.txt");
        const EnvironmentSet otherUser(SaveAsUserVariable, "65534");
        int recorded = 0;
        const auto prepare = [&] {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(AucaFolder::write(folder, sampleStrip()));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        };
        const auto check = [&](int step) {
            const QStringList records =
                QDir(folder).entryList({".taudrin-set-*"}, QDir::Files | QDir::Hidden);
            if (!records.isEmpty()) ++recorded;
            SetReading::Outcome outcome = SetReading::Outcome::Whole;
            const std::optional<AucaStrip> read = AucaFolder::read(caption, &outcome);
            const int state = !read                             ? 0
                              : sameStrip(*read, sampleStrip()) ? 1
                              : sameStrip(*read, otherStrip())  ? 2
                                                                : -1;
            QVERIFY2(state > 0 || (state == 0 && outcome == SetReading::Outcome::BeingSaved),
                     qPrintable(QString("a mix at step %1").arg(step)));
            // Once recorded, the other user's save is read whole where its files still are.
            if (!records.isEmpty())
                QVERIFY2(state == 2, qPrintable(QString("not the new strip at step %1").arg(step)));
        };
        QVERIFY(killAtEveryStep(folder, prepare, check, 2) > 0);
        QVERIFY(recorded > 0);
        const std::optional<AucaStrip> read = AucaFolder::read(caption);
        QVERIFY(read && sameStrip(*read, otherStrip()));
    }

    void aReadOnlyFolderShowsTheLastWholeStrip() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("gats");
        const QString caption = QDir(folder).filePath("arxi.txt");
        QVERIFY(QDir().mkpath(folder));
        if (const ReadOnlyFolder probe(folder); !probe.ready()) QSKIP(qPrintable(probe.reason()));
        int recorded = 0;
        const auto prepare = [&] {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(AucaFolder::write(folder, sampleStrip()));
        };
        const auto check = [&](int step) {
            const bool record = !QDir(folder)
                                     .entryList(QDir::Files | QDir::Hidden)
                                     .filter(QRegularExpression("^\\.taudrin-set-[0-9a-f]{6}$"))
                                     .isEmpty();
            std::optional<AucaStrip> read;
            {
                const ReadOnlyFolder readOnly(folder);
                QVERIFY(readOnly.ready());
                read = AucaFolder::read(caption);
            }
            QVERIFY2(read, qPrintable(QString("refused at step %1").arg(step)));
            // Once the record is made the set is saved: the new strip is read from where it lies.
            QVERIFY2(sameStrip(*read, record ? otherStrip() : sampleStrip()),
                     qPrintable(QString("not the whole strip at step %1").arg(step)));
            if (record) ++recorded;
        };
        // Every third moment of the save is enough to fall both sides of the record.
        QVERIFY(killAtEveryStep(folder, prepare, check, 3) > 0);
        QVERIFY(recorded > 0);
    }

    void writeFailsWhereNoFolderCanBe() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath("auca");
        QVERIFY(writeFileBytes(blocker, "a file, not a folder"));
        QVERIFY(!AucaFolder::write(QDir(blocker).filePath("gats"), sampleStrip()));
        QCOMPARE(readFileBytes(blocker), QByteArray("a file, not a folder"));
    }
};

QTEST_MAIN_WRAPPER(TestAucaFolder, QTEST_QAPP_SETUP(QCoreApplication) TAUDRIN_SAVE_CHILD(saveOtherStrip))
#include "tst_aucafolder.moc"
