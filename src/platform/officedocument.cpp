/*
 * Builds in memory a text document for an A4 page, made of paragraphs and tables kept as blocks in
 * order. A picture holds PNG or JPEG bytes itself, or names a JPEG file that its copies share
 * through a shared pointer and that is removed with the last copy. Paragraphs collect runs of text
 * or pictures, tables keep their cells row by row with 1-based indexes, and the document derives
 * the page size, the text area and the table column widths from its orientation and margins.
 */
#include "platform/officedocument.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

OfficePicture::OfficePicture(const QImage& image) {
    if (image.isNull()) return;
    QBuffer buffer(&data_);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(1); // fast: big pictures should not keep the user waiting
    if (!writer.write(image)) {
        // A failed write may leave partial bytes in the buffer; clearing them makes the picture
        // null.
        data_.clear();
        return;
    }
    pixelSize_ = image.size();
    mediaType_ = QStringLiteral("image/png");
}

OfficePicture OfficePicture::fromJpeg(const QByteArray& jpeg) {
    OfficePicture picture;
    // QBuffer needs a writable array, so the reader works on a copy of the bytes.
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size(); // reads the header only
    // Only the header is checked, so bytes damaged after it are still taken.
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return picture;
    picture.data_ = jpeg;
    picture.pixelSize_ = size;
    picture.mediaType_ = QStringLiteral("image/jpeg");
    return picture;
}

class OfficePicture::OwnFile {
public:
    explicit OwnFile(const QString& path) : path(path) {}
    ~OwnFile() { QFile::remove(path); }
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    const QString path;
};

OfficePicture OfficePicture::fromOwnJpegFile(const QString& path) {
    OfficePicture picture;
    // Made before the check so that the file is removed when it goes out of scope, if the picture
    // turns out null.
    auto file = std::make_shared<const OwnFile>(path);
    QImageReader reader(path, "jpeg");
    const QSize size = reader.size(); // reads the header only
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return picture;
    picture.file_ = std::move(file);
    picture.pixelSize_ = size;
    picture.mediaType_ = QStringLiteral("image/jpeg");
    return picture;
}

// The file is read again on each call; a file that cannot be opened gives empty bytes.
QByteArray OfficePicture::data() const {
    if (!file_) return data_;
    QFile f(file_->path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString OfficePicture::dataFile() const {
    return file_ ? file_->path : QString();
}

QSizeF OfficePicture::sizeInPoints(double maxWidth, double maxHeight) const {
    if (isNull()) return {};
    // For example, 800 x 600 pixels are 600 x 450 points; with maxWidth 300 the scale is 0.5,
    // giving 300 x 225. A limit of 0 or less is no limit.
    const QSizeF natural(pixelSize_.width() * 0.75, pixelSize_.height() * 0.75);
    double scale = 1;
    if (maxWidth > 0 && natural.width() > maxWidth) scale = std::min(scale, maxWidth / natural.width());
    if (maxHeight > 0 && natural.height() > maxHeight) scale = std::min(scale, maxHeight / natural.height());
    return natural * scale;
}

OfficeParagraph& OfficeParagraph::addText(const QString& text, const OfficeTextFormat& textFormat) {
    // Empty text adds no run.
    if (!text.isEmpty()) runs.append(OfficeRun{text, textFormat, {}});
    return *this;
}

OfficeParagraph& OfficeParagraph::addPicture(const OfficePicture& picture) {
    // A picture run takes the paragraph's format.
    if (!picture.isNull()) runs.append(OfficeRun{{}, format, picture});
    return *this;
}

OfficeParagraph& OfficeCell::lastParagraph() {
    if (paragraphs.isEmpty()) paragraphs.append(OfficeParagraph());
    return paragraphs.last();
}

OfficeTable::OfficeTable(int rows, int columns)
    : rows_(std::max(0, rows)), columns_(std::max(0, columns)), cells_(rows_ * columns_),
      columnWidths_(columns_, 0.0), rowHeights_(rows_, 0.0) {
    // A table with no rows or no columns has neither: 3 x 0 becomes 0 x 0, with no cells.
    if (rows_ == 0 || columns_ == 0) {
        rows_ = columns_ = 0;
        cells_.clear();
        columnWidths_.clear();
        rowHeights_.clear();
    }
}

OfficeCell& OfficeTable::cell(int row, int column) {
    Q_ASSERT(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
    // Row 2, column 3 of a 4-column table is cell (2 - 1) * 4 + (3 - 1) = 6.
    return cells_[(row - 1) * columns_ + (column - 1)];
}

const OfficeCell& OfficeTable::cell(int row, int column) const {
    Q_ASSERT(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
    return cells_[(row - 1) * columns_ + (column - 1)];
}

void OfficeTable::setColumnWidth(int column, double points) {
    // Columns out of range are ignored, and negative widths are stored as 0.
    if (column >= 1 && column <= columns_) columnWidths_[column - 1] = std::max(0.0, points);
}

double OfficeTable::columnWidth(int column) const {
    return column >= 1 && column <= columns_ ? columnWidths_[column - 1] : 0;
}

void OfficeTable::setRowHeight(int row, double points) {
    if (row >= 1 && row <= rows_) rowHeights_[row - 1] = std::max(0.0, points);
}

double OfficeTable::rowHeight(int row) const {
    return row >= 1 && row <= rows_ ? rowHeights_[row - 1] : 0;
}

OfficeParagraph& OfficeDocument::addParagraph(const OfficeParagraph& paragraph) {
    blocks.append(paragraph);
    // The reference points into blocks.
    return std::get<OfficeParagraph>(blocks.last());
}

OfficeTable& OfficeDocument::addTable(int rows, int columns) {
    return addTable(OfficeTable(rows, columns));
}

OfficeTable& OfficeDocument::addTable(const OfficeTable& table) {
    blocks.append(table);
    return std::get<OfficeTable>(blocks.last());
}

QSizeF OfficeDocument::pageSize() const {
    // With 72 / 2.54 points a cm, 21 cm is 595.28 points.
    const QSizeF a4(21.0 * pointsPerCm, 29.7 * pointsPerCm);
    return orientation == Orientation::Portrait ? a4 : a4.transposed();
}

double OfficeDocument::textWidth() const {
    // The text width is never less than 1 cm, even when the margins take the whole page.
    return std::max(pointsPerCm, pageSize().width() - margins.left() - margins.right());
}

double OfficeDocument::textHeight() const {
    return std::max(pointsPerCm, pageSize().height() - margins.top() - margins.bottom());
}

// Portrait with 2 cm margins gives a text width of 481.89. With three columns, one of 200 and two
// of 0, each unset column gets 140.945. If the set column were 480, the 0.945 each would be under
// 1 cm, so the unset columns take 481.89 / 3 = 160.63 each, and the total then exceeds the text
// width.
QList<double> OfficeDocument::columnWidths(const OfficeTable& table) const {
    const double text = textWidth();
    QList<double> widths;
    double given = 0;
    int shared = 0;
    for (int c = 1; c <= table.columnCount(); ++c) {
        // A column wider than the text is capped at the text width.
        const double w = std::min(table.columnWidth(c), text);
        widths.append(w);
        given += w;
        if (w <= 0) ++shared;
    }
    if (shared > 0) {
        // Columns without a width share what the others leave, or the text width when they leave
        // too little to read.
        double each = (text - given) / shared;
        if (each < pointsPerCm) each = text / table.columnCount();
        for (double& w : widths)
            if (w <= 0) w = each;
    }
    return widths;
}
