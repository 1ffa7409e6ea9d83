// The bill sheet's arithmetic: exact decimal reading, products and sums, the "#0.00##" format in
// three locales, and what Enter in a quantity box writes.
#include "documents/billarithmetic.h"
#include "platform/workcount.h"

#include <QLocale>
#include <QTest>

using namespace bill;

namespace {
// Two locales with a decimal comma and one with a decimal point; the format test checks these
// separators.
const QLocale Catalan(QLocale::Catalan, QLocale::Spain);
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
const QLocale English(QLocale::English, QLocale::UnitedStates);

QString format(const QString& number, const QLocale& locale) {
    return formatAmount(readNumber(number), locale).value_or(QStringLiteral("<none>"));
}

// Fills all Rows rows; QStringList::value gives an empty string past the end of a list, so the
// short lists used below leave the remaining rows blank.
Sheet sheetOf(const QStringList& prices, const QStringList& quantities, const QStringList& lineTotals) {
    Sheet s;
    for (int r = 0; r < Rows; ++r) {
        s.prices[size_t(r)] = prices.value(r);
        s.quantities[size_t(r)] = quantities.value(r);
        s.lineTotals[size_t(r)] = lineTotals.value(r);
    }
    return s;
}
} // namespace

class TestBillArithmetic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Formatted under the C locale, these rows show the plain reading: blanks are skipped
    // anywhere, reading stops at the first character it can't use (a comma, a second point, a
    // letter), and text with no number reads as zero.
    void reading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("asWritten"); // formatted under the C locale
        QTest::newRow("empty") << ""
                               << "0.00";
        QTest::newRow("letters") << "abc"
                                 << "0.00";
        QTest::newRow("comma ends") << "2,5"
                                    << "2.00";
        QTest::newRow("blanks inside") << " 1 2 . 5 "
                                       << "12.50";
        QTest::newRow("second point ends") << "1.2.3"
                                           << "1.20";
        QTest::newRow("sign") << "-3.25x"
                              << "-3.25";
        QTest::newRow("plus") << "+.5"
                              << "0.50";
        // An exponent may be written with e or D, so "25D-2" is 25 × 10^-2 = 0.25; an E with no
        // digits after it is dropped, leaving 7.
        QTest::newRow("exponent") << "1.5e3"
                                  << "1500.00";
        QTest::newRow("D exponent") << "25D-2"
                                    << "0.25";
        QTest::newRow("exponent without digits") << "7E"
                                                 << "7.00";
        QTest::newRow("leading zeros") << "000012.3400"
                                       << "12.34";
        // Reading keeps all thirty decimals, and only the written form is cut to four, so 0.12345…
        // is written 0.1235.
        QTest::newRow("many decimals") << "0.123456789012345678901234567890"
                                       << "0.1235";
        // Exponents with twenty digits must not overflow: zero digits stay zero whatever the
        // exponent, and a tiny value is written as 0.00.
        QTest::newRow("huge exponent, zero digits") << "0e99999999999999999999"
                                                    << "0.00";
        QTest::newRow("tiny") << "1e-99999999999999999999"
                              << "0.00";
    }
    void reading() {
        QFETCH(QString, text);
        QFETCH(QString, asWritten);
        // Qualified with :: so that the helper in the unnamed namespace is called, not the test
        // slot that is also named format.
        QCOMPARE(::format(text, QLocale::c()), asWritten);
    }

    // readTyped takes a comma as a decimal mark in each of these locales, and, as with a point,
    // only the first mark counts, so "1,5,7" reads as 1.5.
    void priceTakesCommasAsPoints() {
        QCOMPARE(readTyped("3,2", Catalan), readNumber("3.2"));
        QCOMPARE(readTyped("3,2", English), readNumber("3.2"));
        QCOMPARE(readTyped("1,5,7", English), readNumber("1.5"));
        // A locale whose separator is neither reads back what it wrote.
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        // Runs only where the locale's separator is neither a point nor a comma, checking that
        // readTyped also accepts the locale's own mark.
        if (arabic.decimalPoint() != "." && arabic.decimalPoint() != ",") {
            const QString written = *formatAmount(readNumber("2.5"), arabic);
            QCOMPARE(readTyped(written, arabic), readNumber("2.5"));
        }
        // The plain reading stops at a comma.
        QCOMPARE(readNumber("2,5"), readNumber("2"));
    }

    // What the user types in a price or a quantity box: a comma is a decimal mark as a point is,
    // whatever the desktop's language.
    void typedNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asWritten"); // formatted under the C locale
        QTest::newRow("comma") << "1,5"
                               << "1.50";
        QTest::newRow("point") << "1.5"
                               << "1.50";
        QTest::newRow("comma first") << ",25"
                                     << "0.25";
        QTest::newRow("second comma ends") << "1,5,7"
                                           << "1.50";
        QTest::newRow("point after a comma ends") << "1,5.7"
                                                  << "1.50";
        // Blanks around the comma are skipped, just as the plain reading skips them around a
        // point.
        QTest::newRow("blanks around the comma") << " 2 , 5 "
                                                 << "2.50";
        QTest::newRow("negative") << "-0,75"
                                  << "-0.75";
        QTest::newRow("exponent") << "1,5e2"
                                  << "150.00";
        QTest::newRow("whole") << "3"
                               << "3.00";
        QTest::newRow("comma alone") << ","
                                     << "0.00";
        QTest::newRow("text") << "dos"
                              << "0.00";
    }
    void typedNumbers() {
        QFETCH(QString, typed);
        QFETCH(QString, asWritten);
        // The same typed text must give the same value under every locale, the C locale included,
        // so the result depends only on the characters typed.
        for (const QLocale& locale : {Catalan, Spanish, English, QLocale::c()})
            QCOMPARE(formatAmount(readTyped(typed, locale), QLocale::c()), asWritten);
    }

    // formatAmount writes at least two and at most four decimals, rounds half away from zero and
    // never groups thousands.
    void format_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("written"); // with "." for the separator
        QTest::newRow("zero") << "0"
                              << "0.00";
        QTest::newRow("one decimal") << "12.3"
                                     << "12.30";
        QTest::newRow("rounded to four") << "1.23456"
                                         << "1.2346";
        QTest::newRow("negative") << "-2"
                                  << "-2.00";
        QTest::newRow("three decimals") << "0.125"
                                        << "0.125";
        // 0.00015 lies exactly halfway between 0.0001 and 0.0002 and goes up; the negative row
        // mirrors it down to -0.0002.
        QTest::newRow("half rounds away from zero") << "0.00015"
                                                    << "0.0002";
        QTest::newRow("negative half away from zero") << "-0.00015"
                                                      << "-0.0002";
        QTest::newRow("half of the last place alone") << "0.00005"
                                                      << "0.0001";
        QTest::newRow("below half") << "0.000049999"
                                    << "0.00";
        // -0.00001 rounds to zero and is written without a minus sign.
        QTest::newRow("negative rounds to zero") << "-0.00001"
                                                 << "0.00";
        // 9.99996 rounds to 10.0000: the carry passes through every decimal into the integer part,
        // and the result is written 10.00.
        QTest::newRow("carry into the integer") << "9.99996"
                                                << "10.00";
        QTest::newRow("no grouping") << "1234567.5"
                                     << "1234567.50";
        QTest::newRow("long") << "1234567890.125"
                              << "1234567890.125";
        QTest::newRow("exponent form") << "2.5e2"
                                       << "250.00";
    }
    void format() {
        QFETCH(QString, number);
        QFETCH(QString, written);
        for (const QLocale& locale : {Catalan, Spanish, English}) {
            QString expected = written;
            // Only the separator differs between the locales, so the expected text swaps the point
            // for the locale's mark.
            expected.replace(QLatin1Char('.'), locale.decimalPoint());
            QCOMPARE(::format(number, locale), expected);
        }
        QCOMPARE(Catalan.decimalPoint(), QString(","));
        QCOMPARE(Spanish.decimalPoint(), QString(","));
        QCOMPARE(English.decimalPoint(), QString("."));
    }

    // A Decimal holds values far beyond a double, yet formatAmount refuses anything above the
    // largest double, about 1.797e308: 1.7e308 is written and 1.8e308 is not.
    void beyondTheRangeOfADouble() {
        QVERIFY(formatAmount(readNumber("1e308"), English).has_value());
        QVERIFY(formatAmount(readNumber("-1.7e308"), English).has_value());
        QVERIFY(!formatAmount(readNumber("1.8e308"), English).has_value());
        QVERIFY(!formatAmount(readNumber("1e400"), English).has_value());
        // A twenty-digit negative exponent on the whole value is refused rather than overflowing.
        QVERIFY(!formatAmount(readNumber("-1e99999999999999999999"), English).has_value());
        // 1e200 × 1e200 = 1e400 is refused when it is formatted, not when it is multiplied.
        QVERIFY(!formatAmount(multiply(readNumber("1e200"), readNumber("1e200")), English).has_value());
        // A product back within range from factors beyond it is an amount like any other.
        QCOMPARE(formatAmount(multiply(readNumber("1e400"), readNumber("1e-398")), English),
                 QString("100.00"));
    }

    // Each row checks that products and sums are exact decimals: 0.7 × 3 is exactly 2.10, where
    // binary fractions would drift.
    void exactProductsAndSums_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("sum");
        QTest::newRow("binary trap") << "0.7"
                                     << "3"
                                     << "2.10"
                                     << "3.70";
        QTest::newRow("tenths") << "0.1"
                                << "0.2"
                                << "0.02"
                                << "0.30";
        QTest::newRow("signs") << "-1.5"
                               << "2"
                               << "-3.00"
                               << "0.50";
        QTest::newRow("cancel out") << "2.25"
                                    << "-2.25"
                                    << "-5.0625"
                                    << "0.00";
        QTest::newRow("zero") << "0"
                              << "123.456"
                              << "0.00"
                              << "123.456";
        // 123456789012345678901234567890 × 1e-20 = 1234567890.1234567890…, written rounded to four
        // decimals; the sum keeps all thirty digits before the point.
        QTest::newRow("long digits") << "123456789012345678901234567890"
                                     << "1e-20"
                                     << "1234567890.1235"
                                     << "123456789012345678901234567890.00";
        // 1000 + (-0.0001) borrows through every place to give 999.9999, which uses all four
        // decimals.
        QTest::newRow("borrow across") << "1000"
                                       << "-0.0001"
                                       << "-0.10"
                                       << "999.9999";
    }
    void exactProductsAndSums() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, product);
        QFETCH(QString, sum);
        const Decimal x = readNumber(a), y = readNumber(b);
        QCOMPARE(formatAmount(multiply(x, y), QLocale::c()), product);
        QCOMPARE(formatAmount(multiply(y, x), QLocale::c()), product);
        // add returns an optional; these operands are close enough for it to give a value, so it
        // is dereferenced directly.
        QCOMPARE(formatAmount(*add(x, y), QLocale::c()), sum);
        QCOMPARE(formatAmount(*add(y, x), QLocale::c()), sum);
    }

    // The two addends are five million decimal places apart, and add gives no value for them.
    void sumsFarApartAreRefused() { QVERIFY(!add(readNumber("1"), readNumber("1e-5000000")).has_value()); }

    // Boxes hold up to 32767 characters: factors that long multiply exactly, nine digits by nine
    // (digit by digit is 81 times the work: seconds more under the sanitizers).
    void bigFactorsMultiply() {
        // Both factors are 0.777… with 32000 sevens, close to 7/9, so the product is close to
        // 49/81 = 0.604938… and is written 0.6049.
        const QString digits(32000, QLatin1Char('7'));
        // The counter is reset just before the work it is meant to measure.
        workcount::reset();
        const Decimal p = multiply(readNumber("0." + digits), readNumber("0." + digits));
        QCOMPARE(formatAmount(p, QLocale::c()), QString("0.6049"));
        // Digits are grouped nine at a time, rounding up: (32000 + 8) / 9 = 3556 groups, so at
        // most 3556 × 3556 = 12,645,136 group products are allowed.
        const qint64 groups = (digits.size() + 8) / 9;
        const qint64 products = workcount::value(workcount::Work::DigitGroupProducts);
        QVERIFY2(products > 0 && products <= groups * groups,
                 qPrintable(QStringLiteral("%1 products of %2 groups").arg(products).arg(groups)));
    }

    void enterInAQuantity_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("lineTotal");
        QTest::addColumn<QString>("total");
        // The price and the total are written in the locale's format, while a line total always
        // takes a point: 4 × 2.5 = 10 gives "4,00", "10.00" and "10,00" under Catalan.
        QTest::newRow("ca_ES") << Catalan << "4,00"
                               << "10.00"
                               << "10,00";
        QTest::newRow("es_ES") << Spanish << "4,00"
                               << "10.00"
                               << "10,00";
        QTest::newRow("en_US") << English << "4.00"
                               << "10.00"
                               << "10.00";
    }
    void enterInAQuantity() {
        QFETCH(QLocale, locale);
        QFETCH(QString, price);
        QFETCH(QString, lineTotal);
        QFETCH(QString, total);
        Sheet s = sheetOf({"4"}, {"2.5"}, {});
        std::optional<RowEntry> e = enterQuantity(s, 0, locale);
        QVERIFY(e);
        QCOMPARE(e->price, price);
        QCOMPARE(e->lineTotals[0], lineTotal);
        QCOMPARE(e->total, total);
        // Again, from what the sheet now shows: nothing moves.
        s.prices[0] = e->price;
        s.lineTotals = e->lineTotals;
        e = enterQuantity(s, 0, locale);
        QCOMPARE(e->price, price);
        QCOMPARE(e->lineTotals[0], lineTotal);
        QCOMPARE(e->total, total);
    }

    // A row typed with commas, with points or with both costs the same; the boxes' formats stay.
    void enterWithADecimalComma_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("priceShown");
        QTest::addColumn<QString>("lineTotal");
        QTest::addColumn<QString>("total");
        // Five ways of typing 2.5 and 1.5 with commas, points or both; each must give 2.5 × 1.5 =
        // 3.75.
        const QList<std::pair<QString, QString>> typings = {
            {"2,5", "1,5"}, {"2.5", "1.5"}, {"2,5", "1.5"}, {"2.5", "1,5"}, {"2,50", "1,50"}};
        for (const auto& [price, quantity] : typings) {
            QTest::addRow("ca_ES %s x %s", qPrintable(price), qPrintable(quantity))
                << Catalan << price << quantity << "2,50"
                << "3.75"
                << "4,75";
            QTest::addRow("en_US %s x %s", qPrintable(price), qPrintable(quantity))
                << English << price << quantity << "2.50"
                << "3.75"
                << "4.75";
        }
        // 3 × 0.3333 = 0.9999 keeps all four decimals, and the total is 0.9999 + 1 = 1.9999.
        QTest::newRow("ca_ES quantity with four decimals") << Catalan << "3"
                                                           << "0,3333"
                                                           << "3,00"
                                                           << "0.9999"
                                                           << "1,9999";
        // ",5" reads as 0.5, so 10 × 0.5 = 5.00 and the total is 5 + 1 = 6.00.
        QTest::newRow("en_US quantity under one") << English << "10"
                                                  << ",5"
                                                  << "10.00"
                                                  << "5.00"
                                                  << "6.00";
    }
    void enterWithADecimalComma() {
        QFETCH(QLocale, locale);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, priceShown);
        QFETCH(QString, lineTotal);
        QFETCH(QString, total);
        // Row 2 already holds a line total of 1.
        Sheet s = sheetOf({"", "", price}, {"", "", quantity}, {"", "", "", "", "1.00"});
        std::optional<RowEntry> e = enterQuantity(s, 2, locale);
        QVERIFY(e);
        QCOMPARE(e->price, priceShown);
        QCOMPARE(e->lineTotals[2], lineTotal);
        QCOMPARE(e->total, total);
        // Again, from what the sheet now shows: nothing moves.
        s.prices[2] = e->price;
        s.lineTotals = e->lineTotals;
        e = enterQuantity(s, 2, locale);
        QVERIFY(e);
        QCOMPARE(e->price, priceShown);
        QCOMPARE(e->lineTotals[2], lineTotal);
        QCOMPARE(e->total, total);
    }

    void otherRowsCountAsTheyStand() {
        // Rows 0 and 1 hold line totals, one of them still with a comma; row 5 is empty.
        const Sheet s =
            sheetOf({"9", "9"}, {"9", "9"}, {"7.50", "3,25", "", "", "", "", "", "", "", "", "", "garbage"});
        // Only row 5 is worked out: rows 0 and 1 keep their line totals instead of 9 × 9, and the
        // total adds 7.50 + 3.25 = 10.75, with "garbage" adding nothing.
        const std::optional<RowEntry> e = enterQuantity(s, 5, Catalan);
        QVERIFY(e);
        QCOMPARE(e->price, QString("0,00"));
        QCOMPARE(e->lineTotals[5], QString("0.00"));
        QCOMPARE(e->lineTotals[0], QString("7.50"));
        // The comma in row 1's line total is read as a decimal mark, and that line total is
        // rewritten with a point.
        QCOMPARE(e->lineTotals[1], QString("3.25"));
        QCOMPARE(e->lineTotals[2], QString());
        // A line total that is not a number is left as it stands.
        QCOMPARE(e->lineTotals[11], QString("garbage"));
        QCOMPARE(e->total, QString("10,75"));
    }

    // A line total is written with as many decimals as it needs, up to four, and the sum is exact:
    // 1234567890.125 + 0.875 = 1234567891.
    void longLineTotalsKeepEveryDigit() {
        const Sheet s = sheetOf({"1234567890.125", "", "0.875"}, {"1", "", "1"}, {"", "", "0.875"});
        const std::optional<RowEntry> e = enterQuantity(s, 0, Catalan);
        QVERIFY(e);
        QCOMPARE(e->price, QString("1234567890,125"));
        QCOMPARE(e->lineTotals[0], QString("1234567890.125"));
        QCOMPARE(e->total, QString("1234567891,00"));
    }

    void priceWrittenRoundedButProductExact() {
        // The line total is worked out from the price as typed; the price is then written rounded.
        const Sheet s = sheetOf({"0.00015"}, {"1000"}, {});
        const std::optional<RowEntry> e = enterQuantity(s, 0, English);
        QCOMPARE(e->price, QString("0.0002"));
        QCOMPARE(e->lineTotals[0], QString("0.15"));
    }

    void beyondRangeWritesNothing() {
        // When any value falls outside a double's range the whole entry is refused and nothing is
        // written; here the product is 1e200 × 1e200 = 1e400.
        QVERIFY(!enterQuantity(sheetOf({"1e200"}, {"1e200"}, {}), 0, English));
        // Even with quantity 0 and a product of 0, a price of 1e400 can't be written, so the entry
        // is refused.
        QVERIFY(!enterQuantity(sheetOf({"1e400"}, {"0"}, {}), 0, English)); // the price itself
        // 1 + 1.7e308 + 1.7e308 comes to about 3.4e308, beyond the largest double.
        QVERIFY(!enterQuantity(sheetOf({"1"}, {"1"}, {"", "1.7e308", "1.7e308"}), 0, English)); // the sum
        // The tests use rows 0 to 11; row 12 and row -1 are refused, and no entry comes back.
        QVERIFY(!enterQuantity(sheetOf({"1"}, {"1"}, {}), 12, English));
        QVERIFY(!enterQuantity(sheetOf({"1"}, {"1"}, {}), -1, English));
    }
};

QTEST_MAIN(TestBillArithmetic)
#include "tst_billarithmetic.moc"
