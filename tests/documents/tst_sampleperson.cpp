// The sample people: the tables as the drill shows them, the draw over a source of fractions with
// its bounded year loop, the exact check of an answer, and the fitting of a long value.
#include "catalanspelling.h"
#include "core/random.h"
#include "documents/sampleperson.h"
#include "documents/textfit.h"
#include "fractions.h"

#include <QTest>
#include <vector>

using namespace sampleperson;

namespace {
// The largest double below 1, the top of the range a fraction can take; fed alone, it pushes every
// field to its highest value.
constexpr double Highest = 0.9999999999999999;

// Accepts the text only if it parses as an int within [least, most] and prints back the same, so
// 07, +7 and blanks around the digits all fail.
bool isPlainNumber(const QString& text, int least, int most) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= least && n <= most && QString::number(n) == text;
}
} // namespace

class TestSamplePerson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tables() {
        QCOMPARE(FirstNameTable.size(), 21);
        QCOMPARE(SurnameTable.size(), 35);
        QCOMPARE(TownTable.size(), 20);
        QCOMPARE(StreetTable.size(), 24);
        QCOMPARE(ProvinceList.size(), 59);
        // Rows that stand twice are drawn twice as often.
        QCOMPARE(FirstNameTable.count("Mohamed"), 2);
        QCOMPARE(SurnameTable.count("Santillana"), 2);
        QCOMPARE(SurnameTable.count(QString::fromUtf8("Suárez")), 2);
        QCOMPARE(ProvinceList.count("Jaen"), 2);
        // The two Jaen rows sit at 24 and 26, with another province between them.
        QCOMPARE(ProvinceList.indexOf("Jaen"), 24);
        QCOMPARE(ProvinceList.lastIndexOf("Jaen"), 26);
        // Written exactly as shown, spacing and misspellings included.
        QCOMPARE(ProvinceList[15], QString::fromUtf8("Coruña , A"));
        QCOMPARE(ProvinceList[23], QString("Hosca"));
        QCOMPARE(ProvinceList[40], QString("Palmas de Gran Canaria, Las"));
        QCOMPARE(ProvinceList[56], QString("Vitoria -Gasteiz"));
        QCOMPARE(SurnameTable[19], QString("Pesrero"));
        QCOMPARE(SurnameTable[30], QString::fromUtf8("Ciprés"));
        QCOMPARE(StreetTable[14], QString("Srdinero"));
        QCOMPARE(StreetTable[15], QString("Oles"));
        // No empty row, no row with blanks at its ends: every model can be copied.
        for (const QStringList* table :
             {&FirstNameTable, &SurnameTable, &TownTable, &StreetTable, &ProvinceList})
            for (const QString& row : *table) {
                QVERIFY(!row.isEmpty());
                QCOMPARE(row.trimmed(), row);
            }
    }

    // A learner copies these: the names of people and places are kept as given, and every other
    // word, the rows we added included, is in the Catalan dictionary.
    void tablesSpeltRight() {
        // The names of the given rows that the dictionary lacks, and nothing more (checked below).
        const QStringList listed =
            QString::fromUtf8(
                "Adalia Albaricoques Andalucia Anido Aragones Aransa Ariket Arjona Bacalao Cadiz "
                "Calariaba Canaria Casas Casitas Catalán Ciudad Collado Colmenar Compostela Cordoba "
                "Coruña Cruz Donostia Emilia Esglesia García Gasteiz Gijon Hosca Jacinto Jaen Kerma "
                "Leon Logroño Luisa Malaga Mayo Melero Mifras Millán Murcia Niruel Noelia Oles "
                "Palacios Palencia Palmas Pesia Pesrero Pinito Plamans Platanera Playa Primero Risae "
                "Saredella Soria Srdinero Tarantana Telesforo Teruel Tirantos Titana Tracasa Valencia "
                "Valentino Vitoria Voretetes Zaragoza")
                .split(' ');
        // Only these words are let through for the given rows; every other word must pass the
        // dictionary as it stands.
        const QSet<QString> givenNames(listed.begin(), listed.end());
        CatalanSpelling spelling(givenNames);
        // The test fails outright, naming the package, when the dictionary cannot be found.
        QVERIFY2(spelling.hasDictionary(), "the Catalan dictionary (hunspell-ca) is missing");
        for (const QStringList* table :
             {&FirstNameTable, &SurnameTable, &TownTable, &StreetTable, &ProvinceList}) {
            // misspelt returns the offending words, which become the failure message.
            const QStringList misspelt = spelling.misspelt(*table);
            QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(' ')));
        }
        // The rows we added are ordinary words and names, none of them let through by the list.
        CatalanSpelling strict;
        // The rows from SurnameTable 31 and StreetTable 16 onward are the added ones, and a
        // checker built with no list must accept all of them.
        for (const QStringList& ours : {SurnameTable.mid(31), StreetTable.mid(16)}) {
            const QStringList misspelt = strict.misspelt(ours);
            QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(' ')));
        }
        // The list is exactly what the given rows need.
        const QStringList given =
            FirstNameTable + SurnameTable.mid(0, 31) + TownTable + StreetTable.mid(0, 16) + ProvinceList;
        // Every word the strict checker rejects in the given rows, repeats included; the set below
        // collapses the repeats.
        QStringList lacking;
        for (const QString& row : given)
            lacking << strict.misspelt(row);
        // Equal sets mean the list holds no spare name and misses none.
        QCOMPARE(QSet<QString>(lacking.begin(), lacking.end()), givenNames);
    }

    // calls counts the fractions the draw used: one per field, plus one for each year drawn again
    // and, at the bound, one for the fallback.
    void draw_data() {
        QTest::addColumn<std::vector<double>>("fractions");
        QTest::addColumn<QStringList>("person");
        QTest::addColumn<int>("calls");
        // Always 0: the year loop reaches its bound and takes 1943 + 0.
        QTest::newRow("zeros") << std::vector<double>{0.0}
                               << QStringList{"Antonio",
                                              QString::fromUtf8("García"),
                                              QString::fromUtf8("García"),
                                              "0",
                                              "1",
                                              "1",
                                              "1943",
                                              "Albacete",
                                              "Santa Marta",
                                              "Avinguda Montserrat",
                                              "Santa Marta",
                                              "Albacete",
                                              "0",
                                              "0"}
                               << 6 + 1001 + 7;
        // Highest gives each field its top value: day 31, month 12, year 2004 and 9999998 for the
        // telephone. The first year drawn passes, so the draw uses 14 fractions for 14 fields.
        QTest::newRow("highest") << std::vector<double>{Highest}
                                 << QStringList{"Pinito",   "Serra",    "Serra",    "999999998", "31",
                                                "12",       "2004",     "Zaragoza", "Castella",  "Escoles",
                                                "Castella", "Zaragoza", "9999998",  "499"}
                                 << 14;
        // Two years below 1943 are drawn again; 0.97 x 2005 = 1944.85.
        QTest::newRow("year drawn again") << std::vector<double>{0.5,  0.5, 0.25, 0.5, 0.5, 0.5, 0.1, 0.96,
                                                                 0.97, 0.5, 0.5,  0.5, 0.5, 0.5, 0.5, 0.5}
                                          << QStringList{"Israel",
                                                         "Anido",
                                                         QString::fromUtf8("Catalán"),
                                                         "499999999",
                                                         "16",
                                                         "7",
                                                         "1944",
                                                         QString::fromUtf8("Logroño"),
                                                         "Torre Palacios",
                                                         "Barca",
                                                         "Torre Palacios",
                                                         QString::fromUtf8("Logroño"),
                                                         "4999999",
                                                         "250"}
                                          << 16;
    }
    void draw() {
        QFETCH(std::vector<double>, fractions);
        QFETCH(QStringList, person);
        QFETCH(int, calls);
        // Fractions hands the listed values to the draw and counts how many it gave.
        Fractions source{fractions};
        // std::ref passes the source itself rather than a copy, so its call count can still be
        // read afterwards.
        const Person drawn = DrawSamplePerson(std::ref(source), ProvinceList);
        QCOMPARE(QStringList(drawn.begin(), drawn.end()), person);
        QCOMPARE(int(source.calls), calls);
    }

    void yearAfterTheBound() {
        // 1000 years below 1943, then 0.5 gives 1943 + 31.
        std::vector<double> values(6, 0.5);
        // Each 0.9 gives 0.9 x 2005 = 1804.5, below 1943, so it is drawn again until the bound of
        // 1000 is reached.
        values.insert(values.end(), 1000, 0.9);
        // This 0.5 is the draw after the bound, giving 1974; the next 0.5 begins the fields after
        // the year.
        values.push_back(0.5);
        values.push_back(0.5);
        Fractions source{values};
        const Person drawn = DrawSamplePerson(std::ref(source), ProvinceList);
        QCOMPARE(drawn[Year], QString("1974"));
        // The draw uses 6 fractions before the year, 1000 rejected ones plus the one after the
        // bound, and then 7 more.
        QCOMPARE(int(source.calls), 6 + 1001 + 7);
    }

    void drawsFromTheProgramGenerator() {
        Random random;
        // A fixed seed makes the 200 draws the same on every run.
        random.seed(1311);
        for (int i = 0; i < 200; ++i) {
            const Person p = DrawSamplePerson([&] { return random.Rnd(); }, ProvinceList);
            QVERIFY(FirstNameTable.contains(p[FirstName]));
            QVERIFY(SurnameTable.contains(p[FirstSurname]));
            QVERIFY(SurnameTable.contains(p[SecondSurname]));
            // isPlainNumber also catches leading zeros or padding in the digits, not just values
            // out of range.
            QVERIFY2(isPlainNumber(p[DocumentNumber], 0, 999999998), qPrintable(p[DocumentNumber]));
            QVERIFY2(isPlainNumber(p[Day], 1, 31), qPrintable(p[Day]));
            QVERIFY2(isPlainNumber(p[Month], 1, 12), qPrintable(p[Month]));
            QVERIFY2(isPlainNumber(p[Year], 1943, 2004), qPrintable(p[Year]));
            QVERIFY(ProvinceList.contains(p[ProvinceOfBirth]));
            QVERIFY(TownTable.contains(p[Town]));
            QVERIFY(StreetTable.contains(p[Street]));
            QVERIFY(TownTable.contains(p[TownOfBirth]));
            QVERIFY(ProvinceList.contains(p[Province]));
            QVERIFY2(isPlainNumber(p[Telephone], 0, 9999998), qPrintable(p[Telephone]));
            QVERIFY2(isPlainNumber(p[HouseNumber], 0, 499), qPrintable(p[HouseNumber]));
        }
    }

    void provincesComeFromTheGivenList() {
        Fractions source{{0.5}};
        // A one-row list fixes both provinces, and an empty list leaves both empty.
        const Person drawn = DrawSamplePerson(std::ref(source), {"Lugo"});
        QCOMPARE(drawn[ProvinceOfBirth], QString("Lugo"));
        QCOMPARE(drawn[Province], QString("Lugo"));
        Fractions again{{0.5}};
        const Person none = DrawSamplePerson(std::ref(again), {});
        QVERIFY(none[ProvinceOfBirth].isEmpty());
        QVERIFY(none[Province].isEmpty());
        // The telephone is still drawn from 0.5, so an empty list does not stop the draw.
        QCOMPARE(none[Telephone], QString("4999999"));
    }

    void check_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("answer");
        // typed is true for an answer typed in a box and false for one chosen in a combo.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "Pons"
                              << "Pons" << true << true;
        // A typed answer loses its end blanks, so "  Pons " is right. Case, accents, leading zeros
        // and blanks inside the answer still count.
        QTest::newRow("typed with blanks") << "Pons"
                                           << "  Pons " << true << true;
        QTest::newRow("other case") << "Pons"
                                    << "pons" << true << false;
        QTest::newRow("missing accent") << QString::fromUtf8("García") << "Garcia" << true << false;
        QTest::newRow("leading zero") << "7"
                                      << "07" << true << false;
        QTest::newRow("empty") << "Pons"
                               << "" << true << false;
        QTest::newRow("blanks only") << "Pons"
                                     << "   " << true << false;
        QTest::newRow("inner blanks count") << "Santa Marta"
                                            << "Santa  Marta" << true << false;
        // A combo answer is compared as it stands, so a blank at either end makes it wrong, while
        // the model itself is trimmed.
        QTest::newRow("combo as it stands") << "Lugo"
                                            << "Lugo" << false << true;
        QTest::newRow("combo trailing blank") << "Lugo"
                                              << "Lugo " << false << false;
        QTest::newRow("combo leading blank") << "Lugo"
                                             << " Lugo" << false << false;
        QTest::newRow("model trimmed") << " Lugo "
                                       << "Lugo" << false << true;
    }
    void check() {
        QFETCH(QString, model);
        QFETCH(QString, answer);
        QFETCH(bool, typed);
        QFETCH(bool, right);
        QCOMPARE(isRightAnswer(model, answer, typed), right);
    }

    void fit_data() {
        // The width of the text is 10 pixels a point.
        QTest::addColumn<int>("available");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("wrap");
        // 14.25 points need 142 pixels, which fit in 200.
        QTest::newRow("fits at design size") << 200 << 14.25 << false;
        // 142 is over 141, so the size drops by a quarter point to 14.0, which needs 140.
        QTest::newRow("one step smaller") << 141 << 14.0 << false;
        QTest::newRow("shrinks") << 120 << 12.0 << false;
        // 9.75 needs 97 pixels, while 10.0 would need 100, over 99.
        QTest::newRow("in steps") << 99 << 9.75 << false;
        QTest::newRow("least size") << 80 << 8.0 << false;
        // Even the least size of 8 needs 80 pixels, so at 79 the text keeps 8 points and wraps.
        QTest::newRow("wraps") << 79 << 8.0 << true;
        QTest::newRow("nothing available") << 0 << 8.0 << true;
    }
    void fit() {
        QFETCH(int, available);
        QFETCH(double, points);
        QFETCH(bool, wrap);
        // The design size is 14.25 and the least is 8; the lambda gives the text width in pixels
        // at a given point size.
        const TextFit fit = fitText(14.25, 8, available, [](double p) { return int(p * 10); });
        QCOMPARE(fit.pointSize, points);
        QCOMPARE(fit.wrap, wrap);
    }
};

// QTEST_APPLESS_MAIN runs without an application object, since these tests create no widgets.
QTEST_APPLESS_MAIN(TestSamplePerson)
#include "tst_sampleperson.moc"
