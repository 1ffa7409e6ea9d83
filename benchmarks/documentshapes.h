#pragma once
// Documents of the shapes whose cost lies in what they hold rather than in their bytes, made here
// from fixed seeds: the ordinary ones users make (lists, long paragraphs, many switches, notes),
// those that once stopped the window (fonts, accents, line breaks), and hostile ones.
#include "richtext/richtext.h"
#include "richtext/rtfpictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <random>
#include <vector>

namespace shapes {

enum class Kind { Ordinary, Costly, Hostile };

struct Shape {
    const char* name;
    Kind kind;
    QByteArray bytes;
    qint64 picturePixels = 0; // of its pictures as the reader keeps them
};

inline const QByteArray Head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\r\n";

inline QList<QByteArray> words() {
    return {"la", "casa", "escola", "paraula", "mestra", "riu", "mercat", "fruita", "muntanya", "pla\\'e7a"};
}

// Words at random, about `bytes` of them, each followed by `separator`.
inline QByteArray wordsOf(qint64 bytes, const QByteArray& separator, std::mt19937& rng) {
    const QList<QByteArray> w = words();
    QByteArray out;
    out.reserve(bytes + 32);
    while (out.size() < bytes) {
        out += w[rng() % w.size()];
        out += separator;
    }
    return out;
}

// A word list of `lines` lines pasted into the word processor and saved by it.
inline QByteArray savedWordList(int lines) {
    QTextDocument doc;
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(20.25);
    doc.setDefaultFont(font);
    std::mt19937 rng(20261215);
    const QStringList w = QString::fromUtf8("la casa escola paraula mestra riu mercat fruita muntanya plaça "
                                            "col·legi pingüí l’àvia eriçó cançó préssec maduixa")
                              .split(u' ');
    QStringList list;
    for (int i = 0; i < lines; ++i)
        list << w[rng() % w.size()] + u' ' + w[rng() % w.size()];
    QTextCursor(&doc).insertText(list.join(u'\n'));
    return rtf::write(doc);
}

// Runs in `n` fonts, each of its own family, each used once.
inline QByteArray fonts(int n) {
    QByteArray table = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}";
    QByteArray body;
    for (int i = 1; i <= n; ++i) {
        const QByteArray number = QByteArray::number(i);
        table += "{\\f" + number + " Lletra " + number + ";}";
        body += "{\\f" + number + " mot}";
        if (i % 10 == 0) body += "\\par\r\n";
    }
    return table + "}\r\n" + body + '}';
}

// `letters` letters, each carrying `marks` combining marks of different classes.
inline QByteArray marks(int letters, int marks) {
    QByteArray one = "a";
    const char* const kinds[] = {"\\u769?", "\\u803?", "\\u776?", "\\u808?"}; // above, below, above, attached
    for (int i = 0; i < marks; ++i)
        one += kinds[i % 4];
    return Head + QByteArray(one + "\\par\r\n").repeated(letters) + '}';
}

// A drawing of `size` with the look of a photo: shades, shapes and a little grain.
inline QImage photo(QSize size, int seed) {
    std::mt19937 rng(seed);
    QImage image(size, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(int(rng() % 360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(int(rng() % 360), 160, 90));
    QPainter painter(&image);
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv(int(rng() % 360), 180, 200));
        painter.drawEllipse(QPoint(int(rng() % size.width()), int(rng() % size.height())),
                            int(rng() % (size.width() / 4 + 1)), int(rng() % (size.height() / 4 + 1)));
    }
    painter.end();
    for (int y = 0; y < size.height(); y += 3)
        for (int x = 0; x < size.width(); x += 3)
            image.setPixel(x, y, image.pixel(x, y) ^ (rng() & 0x0f0f0f));
    return image;
}

// A class album saved by the word processor: `count` photos of 800 by 600, each with a caption.
inline QByteArray savedAlbum(int count) {
    QTextDocument doc;
    QTextCursor c(&doc);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("picture:%1").arg(i);
        doc.addResource(QTextDocument::ImageResource, QUrl(name), photo(QSize(800, 600), 2026 + i));
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(400);
        format.setHeight(300);
        c.insertImage(format);
        c.insertBlock();
        c.insertText(QStringLiteral("La sortida a la muntanya, foto %1").arg(i + 1));
        c.insertBlock();
    }
    return rtf::write(doc);
}

// One photo of `width` by `height` as a camera takes it, a JPEG file within the document.
inline QByteArray bigPhoto(int width, int height) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo(QSize(width, height), 7).save(&buffer, "JPEG", 85);
    return Head + "{\\pict\\jpegblip\\picw" + QByteArray::number(width) + "\\pich" +
           QByteArray::number(height) + "\\picwgoal9000\\pichgoal6000\r\n" + jpeg.toHex() + "}\\par}";
}

// `count` links, ten a paragraph, each to a page of its own.
inline QByteArray links(int count) {
    QByteArray body = Head;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/pagina/" + n +
                "\"}{\\fldrslt {\\ul\\cf1 enlla\\'e7 " + n + "}}} ";
        if (i % 10 == 9) body += "\\par\r\n";
    }
    return body + '}';
}

// Big print, as a teacher makes for young readers, at the length of a book: `count` short
// paragraphs at 72 points, each wrapping to several lines.
inline QByteArray bigPrint(int count) {
    std::mt19937 rng(20261217);
    QByteArray body = Head;
    for (int i = 0; i < count; ++i)
        body += "\\pard\\fs144 " + wordsOf(32, " ", rng) + "\\par\r\n";
    return body + '}';
}

// A novel of about `pages` pages of 2,000 characters: paragraphs of about 600, now and then a
// word in italics.
inline QByteArray novelOfPages(int pages) {
    std::mt19937 rng(20261218);
    QByteArray body = Head;
    const qint64 bytes = qint64(pages) * 2000;
    while (body.size() < bytes)
        body += "\\pard\\fi340\\qj " + wordsOf(280, " ", rng) + "{\\i " + wordsOf(12, " ", rng) + "}" +
                wordsOf(300, " ", rng) + "\\par\r\n";
    return body + '}';
}

// `letters` letters with no place to break a line: a DNA sequence, a pasted key.
inline QByteArray unbroken(int letters) {
    QByteArray run(letters, 'A');
    std::mt19937 rng(20261219);
    for (char& c : run)
        c = "ACGT"[rng() % 4];
    return Head + run + "\\par}";
}

// Shapes the window's longest stops are measured on, besides all().
inline std::vector<Shape> longStops() {
    std::vector<Shape> out;
    out.push_back({"33,333 paragraphs in big print", Kind::Ordinary, bigPrint(33333)});
    out.push_back({"a 600-page novel", Kind::Ordinary, novelOfPages(600)});
    out.push_back({"200,000 letters without a break", Kind::Ordinary, unbroken(200000)});
    return out;
}

inline std::vector<Shape> all() {
    std::mt19937 rng(20261216);
    const auto filled = [](const QByteArray& unit, qint64 bytes) -> QByteArray {
        return Head + unit.repeated((bytes - Head.size() - 1) / unit.size()) + '}';
    };
    std::vector<Shape> out;
    out.push_back({"45,000-line word list, saved", Kind::Ordinary, savedWordList(45000)});
    out.push_back({"60,000-line word list, saved", Kind::Ordinary, savedWordList(60000)});
    out.push_back({"41,000 lines from another editor", Kind::Ordinary,
                   Head + wordsOf(573'000 - 2 * 41000, "\\par\n", rng) + '}'});
    out.push_back(
        {"a paragraph of 150,000 characters", Kind::Ordinary, Head + wordsOf(150'000, " ", rng) + "\\par}"});
    out.push_back({"3,000 bold and italic switches", Kind::Ordinary,
                   Head + QByteArray("{\\b negreta}{\\i cursiva} ").repeated(1500) + '}'});
    out.push_back({"2,400 line breaks in a paragraph", Kind::Ordinary,
                   Head + QByteArray("una ratlla\\line ").repeated(2400) + "\\par}"});
    out.push_back({"2,400 letters in two colours", Kind::Ordinary,
                   "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;"
                   "\\red0\\green0\\blue255;}" +
                       QByteArray("{\\cf1 a}{\\cf2 b}").repeated(1200) + "\\par}"});
    {
        // A reader with a glossary: each word's note holds a paragraph of explanation.
        QByteArray body = Head;
        for (int i = 0; i < 3000; ++i)
            body += "paraula " + QByteArray::number(i) + "{\\footnote\\pard\\plain\\fs20 " +
                    wordsOf(360, " ", rng) + "}\\par\r\n";
        out.push_back({"3,000 glossary notes", Kind::Ordinary, body + '}'});
    }
    out.push_back(
        {"2,500 footnotes", Kind::Ordinary,
         Head + QByteArray("text{\\footnote\\pard\\plain\\fs20 una nota breu}. ").repeated(2500) + "\\par}"});
    out.push_back({"60 photos with captions, saved", Kind::Ordinary, savedAlbum(60), 60 * 800 * 600});
    out.push_back({"10,000 links", Kind::Ordinary, links(10000)});
    out.push_back({"a photo of 40 megapixels", Kind::Costly, bigPhoto(8000, 5000), rtf::MaxPicturePixels});
    out.push_back({"5,000 fonts", Kind::Costly, fonts(5000)});
    out.push_back({"10,000 fonts", Kind::Costly, fonts(10000)});
    out.push_back({"100,000 fonts", Kind::Costly, fonts(100000)});
    out.push_back({"a letter with 98,000 marks", Kind::Costly, marks(1, 98000)});
    out.push_back({"ten letters with 98,000 marks", Kind::Costly, marks(10, 98000)});
    out.push_back({"100,000-line word list, saved", Kind::Ordinary, savedWordList(100000)});
    // 500,000 lines: more than Qt's text area lays out before it stops for good.
    out.push_back(
        {"ten paragraphs of 50,000 line breaks", Kind::Hostile,
         Head + QByteArray(QByteArray("ab\\line ").repeated(50000) + "\\par\r\n").repeated(10) + '}'});
    out.push_back({"2 MB of empty footnotes", Kind::Hostile, filled("{\\footnote a}", 2'000'000)});
    out.push_back({"2 MB of paragraph ends", Kind::Hostile, filled("\\par", 2'000'000)});
    out.push_back({"20 MB of empty paragraphs", Kind::Hostile, filled("\\par\r\n", 20'000'000)});
    out.push_back({"20 MB in one paragraph", Kind::Hostile, Head + wordsOf(20'000'000 - 64, " ", rng) + '}'});
    return out;
}

} // namespace shapes
