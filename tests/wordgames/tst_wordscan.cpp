// Turning a text into list words, and the one alphabetical order every list uses.
#include "core/catalansort.h"
#include "wordgames/wordscan.h"

#include <QTest>

class TestWordScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a text with the exact list scanWords must return: letters folded to small,
    // every word once, sorted, and only runs of three to sixteen word characters, so "la", "i" and
    // "de" never appear.
    void words_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // Three spellings of casa fold to one entry, while la and i fall out for having fewer than
        // three letters.
        QTest::newRow("case folded, short words out") << "La casa, la CASA i la Casa." << QStringList{"casa"};
        QTest::newRow("end of text ends a word") << "gat gos" << QStringList{"gat", "gos"};
        // The apostrophe cuts L'escola into a one-letter L, which is dropped, and escola; 2005
        // forms no word, and del comes back before escola because the list is sorted.
        QTest::newRow("apostrophe and digits separate")
            << "L'escola del 2005 " << QStringList{"del", "escola"};
        QTest::newRow("accented capitals")
            << QString::fromUtf8("ÀVIA ") << QStringList{QString::fromUtf8("àvia")};
        // Only the Catalan letters count, so ì ends the word: così gives the three letters cos and
        // nothing after them.
        QTest::newRow("ì is no word character") << QString::fromUtf8("così ") << QStringList{"cos"};
        // The middle dot is a word character, so col·legi stays one word.
        QTest::newRow("middle dot joins")
            << QString::fromUtf8("col·legi ") << QStringList{QString::fromUtf8("col·legi")};
        // With no blank at the end, the text's end closes the word, and each of the twelve
        // capitals folds to its small letter.
        QTest::newRow("every Catalan letter")
            << QString::fromUtf8("ÇÀÁÈÉÍÏÒÓÚÜÑ") << QStringList{QString::fromUtf8("çàáèéíïòóúüñ")};
        // Hyphen, newline and tab all separate, and the four pieces come back in alphabetical
        // order, not text order.
        QTest::newRow("hyphen, line break, tab")
            << "porta-avions\nmar\tcel" << QStringList{"avions", "cel", "mar", "porta"};
        // ß and ê end words like any letter outside Catalan: straße leaves stra and a lone e, too
        // short to keep, and fenêtre splits into fen and tre.
        QTest::newRow("other letters separate")
            << QString::fromUtf8("straße fenêtre") << QStringList{"fen", "stra", "tre"};
        // A repeat is dropped even with other words between the copies, so more than neighbouring
        // duplicates are removed.
        QTest::newRow("repeats far apart once") << "molt molt poc molt" << QStringList{"molt", "poc"};
        // desafortunadament has 17 letters and is left out whole rather than cut to 16, while the
        // 16 letters a to p are kept.
        QTest::newRow("16 letters kept, 17 left out")
            << "abcdefghijklmnop desafortunadament gat" << QStringList{"abcdefghijklmnop", "gat"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("only short words") << "a i o de la el" << QStringList{};
        // The emoji is a surrogate pair of two code units, neither a letter, so it splits gat from
        // gos.
        QTest::newRow("emoji separates") << QString::fromUtf8("gat😀gos") << QStringList{"gat", "gos"};
    }
    void words() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        // QCOMPARE on the lists checks order as well as contents, so the sort is part of every
        // row.
        QCOMPARE(scanWords(text), words);
    }

    // Text pasted from some programs holds a letter followed by a combining accent: every text
    // above, and these, give the same words composed (NFC) and decomposed (NFD).
    void decomposedTextGivesTheSameWords_data() {
        // Calling words_data adds its columns and rows here, so every row above is also run
        // through both normal forms.
        words_data();
        QTest::newRow("accents inside and at the end")
            << QString::fromUtf8("Línia d'acceptació: cançó, pingüí i català.")
            << QStringList{QString::fromUtf8("acceptació"), QString::fromUtf8("cançó"),
                           QString::fromUtf8("català"), QString::fromUtf8("línia"),
                           QString::fromUtf8("pingüí")};
        // Composed, electroimantació is 16 characters; decomposed, the ó becomes o plus a
        // combining accent, 17 code units, so the limit must count the composed letters or this
        // word would be dropped.
        QTest::newRow("accent on the 16th letter")
            << QString::fromUtf8("electroimantació ") << QStringList{QString::fromUtf8("electroimantació")};
        // ŀ and Ŀ are single characters that neither normal form changes; they must come out as l
        // followed by the middle dot, so coŀlegi and COĿLEGI give one col·legi.
        QTest::newRow("ŀ is l·") << QString::fromUtf8("coŀlegi COĿLEGI PAŀLIDA ")
                                 << QStringList{QString::fromUtf8("col·legi"), QString::fromUtf8("pal·lida")};
    }
    void decomposedTextGivesTheSameWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const QString composed = text.normalized(QString::NormalizationForm_C);
        const QString decomposed = text.normalized(QString::NormalizationForm_D);
        // The same expected list must come from both forms, whichever form the row's text was
        // written in.
        QCOMPARE(scanWords(composed), words);
        QCOMPARE(scanWords(decomposed), words);
    }

    // The text is composed a piece at a time: a word whose accents fall where a piece would end
    // is still one word, and the progress counts the composed text's characters.
    void decomposedAcrossPieces_data() {
        QTest::addColumn<int>("at"); // where the decomposed word starts
        // On a text of blanks, which carry no combining marks, the piece from 0 ends exactly at
        // the default piece length, provided that is below 1 << 20.
        const qsizetype piece = composablePieceEnd(QString(1 << 20, QLatin1Char(' ')), 0);
        // Decomposed, cançó is seven code units (c, a, n, c, cedilla, o, accent), so starting it
        // 6, 5, 4, 3, 1 or 0 before the piece end puts the cut before the final accent, between ç
        // and ó, before the cedilla, inside the plain letters, or at the word's start.
        for (int before : {6, 5, 4, 3, 1, 0})
            QTest::addRow("%d before a piece's end", before) << int(piece - before);
    }
    void decomposedAcrossPieces() {
        QFETCH(int, at);
        const QString word = QString::fromUtf8("cançó").normalized(QString::NormalizationForm_D);
        // The blank at 100 splits the x's into two runs far over sixteen letters, which yield no
        // word, and they carry the text well past the first piece.
        const QString text = QString(at, QLatin1Char(' ')) + word + QString::fromUtf8(" àvia ") +
                             QString(70000, QLatin1Char('x')).replace(100, 1, QLatin1Char(' '));
        qsizetype lastPosition = 0;
        WordScanOptions options;
        options.progress = [&](qsizetype p, QChar) { lastPosition = p; };
        QCOMPARE(scanWords(text, options),
                 (QStringList{QString::fromUtf8("àvia"), QString::fromUtf8("cançó")}));
        // The composed text is two code units shorter than the text given, one for the cedilla and
        // one for the accent, and the last report must give that composed length.
        QCOMPARE(lastPosition, text.normalized(QString::NormalizationForm_C).size());
    }

    void pieceEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("end");
        // From 0 with a minimum of 3 on unmarked text, the piece ends exactly at 3.
        QTest::newRow("plain text") << QString("abcdef") << 0 << 3 << 3;
        // The minimum of 2 lands just before two combining marks; both are taken into the piece,
        // giving 4, so no mark is parted from the letter before it.
        QTest::newRow("marks after the end go with it")
            << QString("ab") + QChar(0x0301) + QChar(0x0327) + "cd" << 0 << 2 << 4;
        // The minimum counts from the start given: 2 + 3 gives 5.
        QTest::newRow("from inside") << QString("abcdef") << 2 << 3 << 5;
        // A minimum past the text is cut to the text's size, 3.
        QTest::newRow("past the end") << QString("abc") << 1 << 10 << 3;
        QTest::newRow("a mark at the text's end") << QString("ab") + QChar(0x0301) << 0 << 2 << 3;
    }
    void pieceEnds() {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, atLeast);
        QFETCH(int, end);
        QCOMPARE(composablePieceEnd(text, from, atLeast), qsizetype(end));
    }

    void catalanOrder_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("sorted");
        // Accents are ignored when letters are compared: àrab, avi, àvia order as arab, avi, avia.
        QTest::newRow("accents sort with their letter")
            << QStringList{"zero", QString::fromUtf8("àvia"), "avi", "bou", QString::fromUtf8("àrab")}
            << QStringList{QString::fromUtf8("àrab"), "avi", QString::fromUtf8("àvia"), "bou", "zero"};
        QTest::newRow("ç sorts with c") << QStringList{"cuc", QString::fromUtf8("caça"), "dau", "cal"}
                                        << QStringList{QString::fromUtf8("caça"), "cal", "cuc", "dau"};
        QTest::newRow("case ignored")
            << QStringList{"Gat", "abella", "Bou"} << QStringList{"abella", "Bou", "Gat"};
        // casa and Casa are equal apart from case; the tie is broken by code order, where C (0x43)
        // comes before c (0x63).
        QTest::newRow("ties in code order") << QStringList{"casa", "Casa"} << QStringList{"Casa", "casa"};
    }
    void catalanOrder() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, sorted);
        sortCatalan(words);
        QCOMPARE(words, sorted);
        // catalanLess must agree with the sort and find every neighbour strictly less, so two
        // different strings never compare equal, the tie row included.
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY(catalanLess(sorted[i - 1], sorted[i]));
    }

    void progressEndsOnTheLastPosition() {
        QList<qsizetype> positions;
        QString last;
        WordScanOptions options;
        options.progress = [&](qsizetype p, QChar c) {
            positions << p;
            last = c;
        };
        // For a text this short one report comes, at the end: position 8, the length of "gat
        // gos!", with its last character.
        scanWords("gat gos!", options);
        QCOMPARE(positions, QList<qsizetype>{8});
        QCOMPARE(last, QString("!"));
        positions.clear();
        // An empty text gives no report at all, not even a closing one.
        scanWords("", options);
        QVERIFY(positions.isEmpty());
    }

    void progressKeepsAHumanPace() {
        QString text;
        // 100,000 copies of the nine-character "paraulaN " make a text of 900,000 characters.
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("paraula%1 ").arg(i % 7);
        QList<qsizetype> positions;
        WordScanOptions options;
        options.progress = [&](qsizetype p, QChar) { positions << p; };

        // With no pause asked for, the clock is still looked at only now and then.
        options.progressIntervalMs = 0;
        scanWords(text, options);
        // 900,000 / 4096 is 219 in integer division, so at most 221 reports may come even when
        // every look at the clock finds the interval passed.
        QVERIFY(positions.size() <= text.size() / 4096 + 2);
        QVERIFY(std::is_sorted(positions.begin(), positions.end()));
        QCOMPARE(positions.last(), text.size());

        // With a pause longer than any scan, only the closing report comes.
        positions.clear();
        // Ten minutes, far longer than the scan takes.
        options.progressIntervalMs = 10 * 60 * 1000;
        scanWords(text, options);
        QCOMPARE(positions, QList<qsizetype>{text.size()});
    }

    void longTextConvertsWhole() {
        // Far more than 32,767 distinct words.
        QString text;
        const QString letters = QStringLiteral("abcdefghij");
        for (int i = 0; i < 50000; ++i) {
            QString w;
            // Each i is written by its decimal digits, lowest first, one letter per digit and
            // padded with a, so 0 gives aaaaa, 12 gives cbaaa, and every i below 50,000 a
            // different word.
            for (int n = i; w.size() < 5; n /= 10)
                w += letters[n % 10];
            text += w + QLatin1Char(' ');
        }
        const QStringList words = scanWords(text);
        // All 50,000 distinct words come back, none lost or merged.
        QCOMPARE(words.size(), 50000);
        QCOMPARE(words.first(), QString("aaaaa"));
        // The sort goes first by the lowest digit, so the last word has every digit 9 but the top
        // one: 49999, written jjjje.
        QCOMPARE(words.last(), QString("jjjje"));
    }
};

// A main without widgets, as the scan and the sort need none.
QTEST_GUILESS_MAIN(TestWordScan)
#include "tst_wordscan.moc"
