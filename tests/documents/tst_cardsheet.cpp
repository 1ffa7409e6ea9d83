// The business-card sheets' rules: which panel and labels each card has, where they lie, the
// tints of the colour items, the sizes pictures are painted at, and a picture cut at its box.
#include "catalanspelling.h"
#include "documents/cardsheet.h"

#include <QTest>

using namespace cardsheet;
// Registers Sheet with Qt's meta-type system so the data-driven tests below can keep it in a QTest
// column and read it back with QFETCH.
Q_DECLARE_METATYPE(cardsheet::Sheet)

class TestCardSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a sheet, a card number, and the panel and label indices expected for that
    // card. Apart from the swapped first cards, the frame sheet uses the card number for both
    // indices and the background sheet adds 12. For example, card 5 gives 17 and card 11 gives 23.
    void indices_data() {
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("labels");
        // The two sheets swap the panels of their first cards.
        QTest::newRow("frame, first") << Sheet::Frame << 0 << 12 << 0;
        QTest::newRow("background, first") << Sheet::Background << 0 << 0 << 12;
        QTest::newRow("frame, sixth") << Sheet::Frame << 5 << 5 << 5;
        QTest::newRow("background, sixth") << Sheet::Background << 5 << 17 << 17;
        QTest::newRow("frame, last") << Sheet::Frame << 11 << 11 << 11;
        QTest::newRow("background, last") << Sheet::Background << 11 << 23 << 23;
    }
    void indices() {
        QFETCH(Sheet, sheet);
        QFETCH(int, card);
        QFETCH(int, panel);
        QFETCH(int, labels);
        // The two indices come from separate functions, so a row fails if either one drifts from
        // the table.
        QCOMPARE(cardPanelIndex(sheet, card), panel);
        QCOMPARE(labelIndex(sheet, card), labels);
    }

    // Every panel and every label index is used once over both sheets.
    void everyIndexOnce() {
        // The sets drop repeats, so their sizes count only distinct indices.
        QSet<int> panels, labels;
        for (Sheet sheet : {Sheet::Frame, Sheet::Background})
            for (int n = 0; n < CardCount; ++n) {
                panels.insert(cardPanelIndex(sheet, n));
                labels.insert(labelIndex(sheet, n));
            }
        // The cards of both sheets together must give LabelCount distinct panels and LabelCount
        // distinct labels. Any index used twice would leave the set smaller than that.
        QCOMPARE(panels.size(), LabelCount);
        QCOMPARE(labels.size(), LabelCount);
        // With LabelCount distinct values, a largest value of LabelCount - 1 means no panel index
        // lies above that range.
        QCOMPARE(*std::max_element(panels.begin(), panels.end()), LabelCount - 1);
    }

    void places_data() {
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<int>("card");
        QTest::addColumn<QRect>("place");
        // Each card is 3795 by 2130 twips. On the background sheet the cards lie three to a row,
        // starting at (105, 210), 3825 apart across and 2160 apart down. Card 5 is row 1, column 2
        // counted from zero, so x = 105 + 2 × 3825 = 7755 and y = 210 + 2160 = 2370.
        QTest::newRow("background, first") << Sheet::Background << 0 << QRect(105, 210, 3795, 2130);
        QTest::newRow("background, row 2 col 3") << Sheet::Background << 5 << QRect(7755, 2370, 3795, 2130);
        QTest::newRow("background, last") << Sheet::Background << 11 << QRect(7755, 6690, 3795, 2130);
        // The frame sheet starts at (120, 120) and its cards are 3840 apart across. Card 10 is row
        // 3, column 1, so x = 120 + 3840 = 3960 and y = 120 + 3 × 2160 = 6600.
        QTest::newRow("frame, first") << Sheet::Frame << 0 << QRect(120, 120, 3795, 2130);
        QTest::newRow("frame, row 4 col 2") << Sheet::Frame << 10 << QRect(3960, 6600, 3795, 2130);
    }
    void places() {
        QFETCH(Sheet, sheet);
        QFETCH(int, card);
        QFETCH(QRect, place);
        QCOMPARE(cardPanelTwips(sheet, card), place);
    }

    // The lines lie inside their card (frame sheet) or their picture box (background sheet).
    void linesInside() {
        // Both rectangles start at the origin, so each label rectangle is checked in coordinates
        // relative to its card or its picture box.
        const QRect card(0, 0, CardWidth, CardHeight);
        const QRect box(0, 0, pictureBoxTwips(Sheet::Background).width(),
                        pictureBoxTwips(Sheet::Background).height());
        for (int f = 0; f < FieldCount; ++f) {
            // QRect::contains with a rectangle passes only when the whole label lies inside, not
            // when it merely overlaps.
            QVERIFY(card.contains(fieldLabelTwips(Sheet::Frame, Field(f))));
            QVERIFY(box.contains(fieldLabelTwips(Sheet::Background, Field(f))));
            QVERIFY(!sampleText(Field(f)).isEmpty());
        }
        QCOMPARE(fieldLabelTwips(Sheet::Frame, Field::CIUTAT), QRect(120, 1680, 3525, 240));
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(fieldAlignment(Field::NOM) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(fieldAlignment(Field::EMAIL) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(fieldAlignment(Field::CALLE) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // The sample card is a model to copy: its lines are spelt right (the e-mail address is no text).
    void sampleSpeltRight() {
        CatalanSpelling spelling;
        // Without the dictionary the check below would prove nothing, so a missing dictionary
        // fails the test and names it.
        QVERIFY2(spelling.hasDictionary(), "the Catalan dictionary (hunspell-ca) is missing");
        for (Field f : {Field::NOM, Field::TELEFON, Field::CALLE, Field::CIUTAT}) {
            const QStringList misspelt = spelling.misspelt(sampleText(f));
            // On failure the message lists the misspelt words, separated by spaces.
            QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(' ')));
        }
    }

    void tints_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QColor>("colour");
        // Item 1 has no tint. Its QColor() is never compared because the row's shown flag is
        // false.
        QTest::newRow("opc1") << 1 << false << QColor();
        QTest::newRow("opc2") << 2 << true << QColor(122, 188, 222);
        QTest::newRow("opc3") << 3 << true << QColor(62, 250, 44);
        QTest::newRow("opc4") << 4 << true << QColor(255, 250, 44);
        QTest::newRow("opc5") << 5 << true << QColor(62, 250, 244);
    }
    void tints() {
        QFETCH(int, item);
        QFETCH(bool, shown);
        QFETCH(QColor, colour);
        const std::optional<QColor> tint = itemTint(item);
        QCOMPARE(tint.has_value(), shown);
        // The tint is read only when present, because dereferencing an empty std::optional is
        // undefined.
        if (shown) QCOMPARE(*tint, colour);
    }

    void paintSizes() {
        // The list size for true equals a card's full 3795 × 2130. The click size for true, 1950 ×
        // 2190, is exactly twice the 975 × 1095 used for false.
        QCOMPARE(listPaintSizeTwips(true), QSize(3795, 2130));
        QCOMPARE(listPaintSizeTwips(false), QSize(975, 1095));
        QCOMPARE(clickPaintSizeTwips(true), QSize(1950, 2190));
        QCOMPARE(clickPaintSizeTwips(false), QSize(975, 1095));
    }

    // The box is cleared to its ground, the picture lies at its top-left corner and is cut at the
    // box; transparent parts show the ground.
    void paintedBox_data() {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("seen");
        // The picture is solid red and the box is 50 × 40 on blue. (29, 19) is the last pixel of a
        // 30 × 20 picture, so it is red, while (30, 5) is one pixel to its right and shows the
        // blue ground. A 300 × 200 picture covers the whole box, so even the corner (49, 39) is
        // red.
        QTest::newRow("inside the picture") << QSize(30, 20) << QPoint(29, 19) << qRgb(255, 0, 0);
        QTest::newRow("beyond a small picture") << QSize(30, 20) << QPoint(30, 5) << qRgb(0, 0, 255);
        QTest::newRow("a large picture fills the box")
            << QSize(300, 200) << QPoint(49, 39) << qRgb(255, 0, 0);
    }
    void paintedBox() {
        QFETCH(QSize, pictureSize);
        QFETCH(QPoint, at);
        QFETCH(QRgb, seen);
        QImage picture(pictureSize, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QImage box = cardsheet::paintedBox(QSize(50, 40), Qt::blue, picture);
        // The box keeps the size asked for, whatever the picture's size.
        QCOMPARE(box.size(), QSize(50, 40));
        QCOMPARE(box.pixel(at), seen);
        QImage clear(10, 10, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        // A fully transparent picture and a null image both leave the white ground showing at the
        // centre.
        QCOMPARE(cardsheet::paintedBox(QSize(5, 5), Qt::white, clear).pixel(2, 2), qRgb(255, 255, 255));
        QCOMPARE(cardsheet::paintedBox(QSize(5, 5), Qt::white, QImage()).pixel(2, 2), qRgb(255, 255, 255));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestCardSheet)
#include "tst_cardsheet.moc"
