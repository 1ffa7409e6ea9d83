// The month calendar's day grid: which cells a month fills, and which year texts name a year.
#include "catalanspelling.h"
#include "workshop/monthsheet.h"

#include <QLocale>
#include <QTest>

// Checks monthLayout without any window: from a month number and a year text it builds the month
// text "month-year", the first day as dd/MM/yyyy and one entry per day with its cell and its
// column in a seven-column grid whose column 0 is Monday; the one-argument form reads a month text
// back. Years are taken only as ASCII digits from 100 to 9999, with surrounding spaces allowed,
// and the desktop locale must not matter, which initTestCase tests by making Arabic (Egypt) the
// default. The Catalan month names and the two-digit day texts are checked too.
class TestMonthSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A desktop language that writes dates and numbers its own way changes nothing.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    }

    void monthFillsItsCells_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("firstDay");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("days");
        // firstCell is the Monday-based column of day 1: for example, 1 February 2000 is a
        // Tuesday, so 1, and 2000, divisible by 400, has 29 days.
        QTest::newRow("January 1965, the opening month") << 1 << "1965"
                                                         << "01/01/1965" << 4 << 31;
        QTest::newRow("April 2023 starts on Saturday") << 4 << "2023"
                                                       << "01/04/2023" << 5 << 30;
        QTest::newRow("September 2024 starts on Sunday") << 9 << "2024"
                                                         << "01/09/2024" << 6 << 30;
        QTest::newRow("February 1900: no leap year") << 2 << "1900"
                                                     << "01/02/1900" << 3 << 28;
        QTest::newRow("February 2000: leap year") << 2 << "2000"
                                                  << "01/02/2000" << 1 << 29;
        QTest::newRow("February 2024: leap year") << 2 << "2024"
                                                  << "01/02/2024" << 3 << 29;
        QTest::newRow("February 2100 typed: no leap year") << 2 << "2100"
                                                           << "01/02/2100" << 0 << 28;
        QTest::newRow("February 1965 fills four rows") << 2 << "1965"
                                                       << "01/02/1965" << 0 << 28;
        QTest::newRow("December 1991 reaches cell 36") << 12 << "1991"
                                                       << "01/12/1991" << 6 << 31;
        QTest::newRow("1850 typed, before the list") << 7 << "1850"
                                                     << "01/07/1850" << 0 << 31;
        // Year 100 is written with four digits, 0100, in the first day.
        QTest::newRow("year 100, the first one read") << 3 << "100"
                                                      << "01/03/0100" << 0 << 31;
        // 1 December 9999 is a Wednesday, so day 1 sits in column 2.
        QTest::newRow("year 9999, the last one") << 12 << "9999"
                                                 << "01/12/9999" << 2 << 31;
        // Surrounding spaces are trimmed for the date but kept in the month text.
        QTest::newRow("spaces round the year") << 2 << " 2024 "
                                               << "01/02/2024" << 3 << 29;
    }
    void monthFillsItsCells() {
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, firstDay);
        QFETCH(int, firstCell);
        QFETCH(int, days);
        const MonthLayout layout = monthLayout(month, year);
        // The month text joins the unpadded month number and the year exactly as given.
        QCOMPARE(layout.monthText, QString::number(month) + "-" + year);
        QCOMPARE(layout.firstDay, firstDay);
        QCOMPARE(layout.days.size(), days);
        for (int k = 0; k < days; ++k) {
            const CalendarDay& d = layout.days[k];
            QCOMPARE(d.day, k + 1);
            QCOMPARE(d.cell, firstCell + k);
            // Cells run on from firstCell, one per day, and each column is the cell modulo 7.
            QCOMPARE(d.column, (firstCell + k) % 7);
        }
        QVERIFY(layout.days.last().cell < CalendarCells);
        // The text the window keeps reads back to the same month.
        const MonthLayout again = monthLayout(layout.monthText);
        // Reading the month text back must give the same first day, day count and first cell.
        QCOMPARE(again.firstDay, firstDay);
        QCOMPARE(again.days.size(), days);
        QCOMPARE(again.days.first().cell, firstCell);
    }

    void noMonthShowsNoDay_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("month 0 on the first refresh") << 0 << "1965";
        QTest::newRow("words") << 2 << "hola";
        QTest::newRow("empty") << 2 << "";
        QTest::newRow("two-digit year") << 2 << "99";
        QTest::newRow("five digits") << 2 << "10000";
        QTest::newRow("negative") << 2 << "-1965";
        QTest::newRow("decimal") << 2 << "1965.5";
        QTest::newRow("decimal comma") << 2 << "1965,5";
        QTest::newRow("space inside") << 2 << "19 65";
        QTest::newRow("a date") << 2 << "1/2/1965";
        // Arabic-Indic digits are refused even though the default locale is Arabic.
        QTest::newRow("Arabic-Indic digits") << 2 << QString::fromUtf8("١٩٦٥");
        QTest::newRow("month 13") << 13 << "1965";
    }
    void noMonthShowsNoDay() {
        QFETCH(int, month);
        QFETCH(QString, year);
        const MonthLayout layout = monthLayout(month, year);
        // The month text is built even when no day is shown.
        QCOMPARE(layout.monthText, QString::number(month) + "-" + year);
        QVERIFY(layout.firstDay.isEmpty());
        QVERIFY(layout.days.isEmpty());
        QVERIFY(monthLayout(layout.monthText).days.isEmpty());
    }

    void monthTextReadBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("days");
        // A dash inside the year, no dash, a month that is not a number or an empty text all read
        // as no days; November 2023 gives 30.
        QTest::newRow("year with a dash in it") << "2--2024" << 0;
        QTest::newRow("no dash") << "21965" << 0;
        QTest::newRow("no month number") << "x-1965" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("plain") << "11-2023" << 30;
    }
    void monthTextReadBack() {
        QFETCH(QString, text);
        QFETCH(int, days);
        QCOMPARE(monthLayout(text).days.size(), days);
    }

    void namesAndDayTexts() {
        const QStringList names = catalanMonthNames();
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.first(), QString("Gener"));
        QCOMPARE(names[2], QString::fromUtf8("Març"));
        QCOMPARE(names.last(), QString("Desembre"));
        // The learner's calendar carries them: spelt right.
        CatalanSpelling spelling;
        // Stops here with this message when the Catalan dictionary is not installed.
        QVERIFY2(spelling.hasDictionary(), "the Catalan dictionary (hunspell-ca) is missing");
        QCOMPARE(spelling.misspelt(names), QStringList());
        // dayText zero-pads every day to two digits.
        QCOMPARE(dayText(1), QString("01"));
        QCOMPARE(dayText(9), QString("09"));
        QCOMPARE(dayText(31), QString("31"));
    }
};

// No widgets are made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestMonthSheet)
#include "tst_monthsheet.moc"
