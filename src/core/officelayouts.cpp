/*
 * Builds the office documents the windows hand on, without a screen: page pictures in a one-column
 * table, a titled table of photos, a six-part letter table and plain text. Each builder starts
 * from an empty OfficeDocument, sets orientation and margins, then adds paragraphs or a table. A
 * picture's height cap is the document's textHeight less the FlatOdt heights of frames, lines and
 * the closing paragraph, so it is taken after the margins are set.
 */
#include "core/officelayouts.h"
#include "core/palette.h"
#include "platform/flatodt.h"

#include <QRegularExpression>
#include <cmath>

namespace {
// Each line of the text becomes a paragraph of its own, all in the same format.
void addLines(QList<OfficeParagraph>& paragraphs, const QString& text, const OfficeTextFormat& format) {
    for (const QString& line : textLines(text))
        paragraphs.append(OfficeParagraph(format).addText(line));
}
} // namespace

QStringList textLines(const QString& text) {
    // CR LF comes first among the alternatives, so "a\r\nb" splits into "a" and "b" rather than
    // leaving an empty line between them.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

OfficeDocument pictureDocument(const QImage& picture, OfficeDocument::Orientation orientation,
                               bool margins40) {
    OfficeDocument doc;
    doc.orientation = orientation;
    if (margins40) doc.setMargins(40);
    OfficeTable& table = doc.addTable(2, 1);
    table.cell(1, 1).lastParagraph().addPicture(OfficePicture(picture));
    // The whole table on one page: the empty second row must not stand alone on a next one.
    table.setMaxPictureHeight(doc.textHeight() - FlatOdt::rowFrameHeight(false) -
                              FlatOdt::rowFrameHeight(true) -
                              FlatOdt::lineHeight(table.cell(2, 1).lastParagraph().format.pointSize) -
                              FlatOdt::closingParagraphHeight());
    return doc;
}

OfficeDocument twoPictureDocument(const QImage& first, const QImage& second) {
    OfficeDocument doc;
    doc.setMargins(40);
    OfficeTable& table = doc.addTable(2, 1);
    table.cell(1, 1).lastParagraph().addPicture(OfficePicture(first));
    table.cell(2, 1).lastParagraph().addPicture(OfficePicture(second));
    return doc;
}

int photoTableRows(int photos, int perRow) {
    if (perRow < 1) return 0;
    // For 3 photos at 2 to a row, 2 / 2 + 1 = 2 rows; for 0 photos at 3 to a row, 0.67 rounds to 1
    // row, and max keeps the result from going below 0.
    return std::max(0, int(std::nearbyint(double(photos - 1) / perRow + 1)));
}

OfficeDocument photoPackingDocument(const QList<QByteArray>& jpegs, int perRow, bool landscape) {
    QList<OfficePicture> photos;
    photos.reserve(jpegs.size());
    for (const QByteArray& jpeg : jpegs)
        photos.append(OfficePicture::fromJpeg(jpeg));
    return photoPackingDocumentOf(photos, perRow, landscape);
}

OfficeDocument photoPackingDocumentOf(const QList<OfficePicture>& photos, int perRow, bool landscape) {
    OfficeDocument doc;
    doc.orientation =
        landscape ? OfficeDocument::Orientation::Landscape : OfficeDocument::Orientation::Portrait;
    doc.setMargins(40);
    const OfficeTextFormat heading{QStringLiteral("Helvetica"), 20, true, Qt::black};
    doc.addParagraph(OfficeParagraph(heading)).addText(QStringLiteral("LISTA DE FOTOS"));
    doc.addParagraph(OfficeParagraph(heading));
    const int rows = photoTableRows(int(photos.size()), perRow);
    if (rows == 0) return doc;
    OfficeTable& table = doc.addTable(rows, perRow);
    // A row of photos fits under the heading, so the heading never stands alone on its page.
    table.setMaxPictureHeight(doc.textHeight() - 2 * FlatOdt::lineHeight(heading.pointSize) -
                              FlatOdt::rowFrameHeight(true) - FlatOdt::closingParagraphHeight());
    OfficeTextFormat caption;
    caption.pointSize = 10;
    caption.colour = paletteColour(1);
    for (int i = 0; i < photos.size(); ++i) {
        // Photo i, counted from 0, sits at row i / perRow + 1 and column i % perRow + 1. With 3 to
        // a row, i = 4 lands in row 2, column 2. Both guards keep the indexes inside the table, so
        // a photo in the last row sets no caption cell.
        const int r = i / perRow + 1, c = i % perRow + 1;
        if (r + 1 <= rows) table.cell(r + 1, c).lastParagraph().format = caption;
        if (r <= rows) table.cell(r, c).lastParagraph().addPicture(photos[i]);
    }
    return doc;
}

OfficeDocument letterDocument(const std::array<LetterPart, 6>& parts, int windowWidthTwips) {
    OfficeDocument doc;
    doc.setMargins(40);
    OfficeTable& table = doc.addTable(6, 1);
    // Twips over 20 give points: a 9000-twip window gives 0.85 × 450 = 382.5 points.
    table.setColumnWidth(1, 0.85 * windowWidthTwips / 20.0); // capped to the text width when written
    table.setRowHeight(1, 70);
    table.setRowHeight(2, 20);
    table.setRowHeight(4, 70);
    for (int r = 1; r <= 6; ++r) {
        const LetterPart& part = parts[size_t(r - 1)];
        const OfficeTextFormat format{part.fontName, part.pointSize, true, Qt::black};
        OfficeCell& cell = table.cell(r, 1);
        // The cell's paragraphs are cleared first so that it holds only this part's lines, each in
        // the part's own font.
        cell.paragraphs.clear();
        addLines(cell.paragraphs, part.text, format);
    }
    return doc;
}

OfficeDocument plainTextDocument(const QString& text) {
    OfficeDocument doc;
    doc.addParagraph();
    QList<OfficeParagraph> lines;
    addLines(lines, text, OfficeTextFormat());
    for (const OfficeParagraph& p : lines)
        doc.addParagraph(p);
    return doc;
}
