// The word filters of the write-a-word window, over one small pool with words for and against each.
#include "wordgames/writeawordfilters.h"

#include <QTest>

namespace {
// Fifteen's "bl" starts at character 16 and Sixteen's at 17. So a filter that looks only at the
// first 16 characters takes Fifteen and leaves out Sixteen, in both the V-B and BL rows.
const QString Fifteen = QString(15, QLatin1Char('a')) + QStringLiteral("bl"); // "bl" at 16 and 17
const QString Sixteen = QString(16, QLatin1Char('a')) + QStringLiteral("bl"); // "bl" past 16

// The selection rows compare whole lists in this order. A filter keeps pool order, and several
// copies of one word stand together, so reordering the pool changes every expected list.
QStringList pool() {
    return {QStringLiteral("blablabla"),
            QStringLiteral("casa"),
            QStringLiteral("brisa"),
            QStringLiteral("tres"),
            QStringLiteral("drama"),
            QString::fromUtf8("plaça"),
            QStringLiteral("grasa"),
            QStringLiteral("clara"),
            QStringLiteral("crac"),
            QStringLiteral("vaca"),
            QStringLiteral("jugar"),
            QStringLiteral("zebra"),
            QStringLiteral("sol"),
            QString::fromUtf8("cafè"),
            QStringLiteral("llibre"),
            QStringLiteral("sol         "), // a comic-strip caption: 12 characters
            QStringLiteral("CASA"),
            QStringLiteral("QUICO"),
            QString::fromUtf8("Àvia"),
            Fifteen,
            Sixteen};
}

// Gives n copies of word, or an empty list when n is zero or less. It spells out a word that a
// filter selects once per match.
QStringList times(const QString& word, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << word;
    return out;
}
} // namespace

class TestWriteAWordFilters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selection_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("selected");
        // CAPS hands the pool back as it is: the twelve-character caption untrimmed, and Sixteen
        // included.
        QTest::newRow("CAP: every word") << "CAPS" << pool();
        // llibre (6 letters), blablabla and both a-runs fail the length test, and cafè fails on
        // its è. plaça and Àvia pass, since ç and a capital À are not counted. The caption passes
        // only after its blanks are trimmed to "sol".
        QTest::newRow("SENSE ACCENT: short, no small accent, blanks taken off")
            << "SENSESSS"
            << QStringList{"casa",
                           "brisa",
                           "tres",
                           "drama",
                           QString::fromUtf8("plaça"),
                           "grasa",
                           "clara",
                           "crac",
                           "vaca",
                           "jugar",
                           "zebra",
                           "sol",
                           "sol",
                           "CASA",
                           "QUICO",
                           QString::fromUtf8("Àvia")};
        // Each b or v among the first 16 characters adds one copy. blablabla gives three and Àvia
        // one for its v. Fifteen's b is the 16th character, while Sixteen's is the 17th.
        QTest::newRow("V-B: once per letter, up to the 16th")
            << "INICI"
            << times("blablabla", 3) +
                   QStringList{"brisa", "vaca", "zebra", "llibre", QString::fromUtf8("Àvia"), Fifteen};
        // Each small c or s adds a copy: casa has one of each, so it appears twice, and crac
        // appears twice. CASA and plaça add nothing. Unlike SENSESSS, this filter keeps the
        // caption with its blanks.
        QTest::newRow("C-S: small letters, ç is no c") << "MEDI"
                                                       << QStringList{"casa",
                                                                      "casa",
                                                                      "brisa",
                                                                      "tres",
                                                                      "grasa",
                                                                      "clara",
                                                                      "crac",
                                                                      "crac",
                                                                      "vaca",
                                                                      "sol",
                                                                      QString::fromUtf8("cafè"),
                                                                      "sol         "};
        // Each c or z adds a copy, so crac appears twice.
        QTest::newRow("Z-C")
            << "TOT"
            << QStringList{"casa", "clara", "crac", "crac", "vaca", "zebra", QString::fromUtf8("cafè")};
        // QUICO appears twice, once for its Q and once for its C.
        QTest::newRow("C-Q: capitals only") << "CQ" << QStringList{"CASA", "QUICO", "QUICO"};
        // jugar has both a j and a g, so it appears twice.
        QTest::newRow("G-J") << "GJ" << QStringList{"grasa", "jugar", "jugar"};
        QTest::newRow("BR") << "BR" << QStringList{"brisa", "zebra", "llibre"};
        QTest::newRow("TR") << "TR" << QStringList{"tres"};
        QTest::newRow("DR") << "DR" << QStringList{"drama"};
        // Each "bl" that starts within the first 16 characters adds a copy. blablabla has three
        // such pairs, and Fifteen's pair runs from 16 to 17.
        QTest::newRow("BL: each occurrence, the pair may end at 17")
            << "BL" << times("blablabla", 3) + QStringList{Fifteen};
        QTest::newRow("PL") << "PL" << QStringList{QString::fromUtf8("plaça")};
        // The control GRASA is the menu item captioned GR->GRASA, and it selects words with "gr".
        QTest::newRow("GR->GRASA looks for gr") << "GRASA" << QStringList{"grasa"};
        QTest::newRow("CL") << "CL" << QStringList{"clara"};
        // The control GR carries the caption CR->CRAN, so it selects "cr" words: crac has one.
        QTest::newRow("CR->CRAN is the item GR") << "GR" << QStringList{"crac"};
    }
    void selection() {
        QFETCH(QString, control);
        QFETCH(QStringList, selected);
        // wordFilter returns a pointer, which is null for an unknown control (see the end of
        // menuItems).
        const WordFilter* filter = wordFilter(control);
        QVERIFY(filter);
        QCOMPARE(filterWords(*filter, pool()), selected);
    }

    void emptyAndBlankPools_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("empty pool") << QStringList{} << "BL" << QStringList{};
        // An empty word counts as short and plain, so it is kept.
        QTest::newRow("empty word is short and plain") << QStringList{""} << "SENSESSS" << QStringList{""};
        // Twelve blanks trim to an empty word, which still passes and is returned.
        QTest::newRow("blank caption becomes empty")
            << QStringList{"            "} << "SENSESSS" << QStringList{""};
        // The é is character 22, so the accent test does not reach it. The word is then trimmed to
        // "sé", which is short enough to pass.
        QTest::newRow("accent past the 20th character is not seen")
            << QStringList{QString(20, QLatin1Char(' ')) + QString::fromUtf8("sé")} << "SENSESSS"
            << QStringList{QString::fromUtf8("sé")};
        // Neither the capital È nor the small ï counts as an accent here, so both words pass.
        QTest::newRow("capital accent does not count")
            << QStringList{QString::fromUtf8("CAFÈ"), QString::fromUtf8("fïc")} << "SENSESSS"
            << QStringList{QString::fromUtf8("CAFÈ"), QString::fromUtf8("fïc")};
        QTest::newRow("lower-case list under C-Q") << QStringList{"casa", "quico"} << "CQ" << QStringList{};
    }
    void emptyAndBlankPools() {
        QFETCH(QStringList, words);
        QFETCH(QString, control);
        QFETCH(QStringList, selected);
        QCOMPARE(filterWords(*wordFilter(control), words), selected);
    }

    // Each word of a working pool knows the pool word it came from, so that a comic-strip caption
    // keeps its panel's picture through a filter, also where the filter trims it or takes it twice.
    void positionsInThePool_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("CAP") << "CAPS" << QList<int>{0, 1, 2, 3, 4, 5};
        // llibre (position 4) fails the length test. Position 2 survives even though its word is
        // trimmed to "sol".
        QTest::newRow("SENSE ACCENT: the trimmed caption") << "SENSESSS" << QList<int>{0, 1, 2, 3, 5};
        QTest::newRow("BR") << "BR" << QList<int>{1, 3, 4};
        // cases matches c, s and s, so position 5 appears three times. zebra has no c or s.
        QTest::newRow("C-S: a word taken twice") << "MEDI" << QList<int>{0, 2, 3, 5, 5, 5};
    }
    void positionsInThePool() {
        QFETCH(QString, control);
        QFETCH(QList<int>, positions);
        const QStringList words{"sol", "zebra", "sol         ", "cabra", "llibre", "cases"};
        const WordFilter& filter = *wordFilter(control);
        // Each FilteredWord pairs the selected, possibly trimmed word with its index in words.
        const QList<FilteredWord> picked = filterPool(filter, words);
        QList<int> got;
        QStringList kept;
        for (const FilteredWord& w : picked) {
            got << w.position;
            kept << w.word;
        }
        QCOMPARE(got, positions);
        // filterWords must give exactly the word column of filterPool, in the same order.
        QCOMPARE(kept, filterWords(filter, words));
    }

    void menuItems() {
        // Menu order, captions, and the three items that show the model as stored.
        QStringList order, asStored;
        // Each entry reads control|caption|submenu. The empty submenu of CAPS and SENSESSS is the
        // last field.
        for (const WordFilter& f : wordFilters()) {
            order << QStringLiteral("%1|%2|%3")
                         .arg(QLatin1String(f.control), f.caption, QLatin1String(f.submenu));
            if (f.modelAsStored) asStored << QLatin1String(f.control);
        }
        QCOMPARE(order,
                 (QStringList{"CAPS|CAP|", "SENSESSS|SENSE ACCENT|", "INICI|V-B|LLETRES", "MEDI|C-S|LLETRES",
                              "TOT|Z-C|LLETRES", "CQ|C-Q|LLETRES", "GJ|G-J|LLETRES", "BR|BR-> BRISA|MORFEMES",
                              "TR|TR-> TRES|MORFEMES", "DR|DR->DRAMA|MORFEMES", "BL|BL->BLUSA|MORFEMES",
                              "PL|PL->PLUMA|MORFEMES", "GRASA|GR->GRASA|MORFEMES", "CL|CL->CLARA|MORFEMES",
                              "GR|CR->CRAN|MORFEMES"}));
        QCOMPARE(asStored, (QStringList{"INICI", "TR", "GR"}));
        // An unknown control gives a null filter rather than a default one.
        QVERIFY(!wordFilter("MAYOR"));
    }
};

QTEST_MAIN(TestWriteAWordFilters)
#include "tst_writeawordfilters.moc"
