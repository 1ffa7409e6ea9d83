// Writing a document as rich text.
#include "core/cp1252.h"
#include "core/recordfile.h"
#include "richtext/log.h"
#include "richtext/richtext.h"
#include "richtext/rtfpictures.h"
#include "richtext/rtfwriting.h"
#include "richtext/shownheight.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <array>
#include <limits>

namespace rtf {

// The document as the writer reads it; see copyForWriting.
struct DocumentCopy {
    struct Run {
        int position;
        int length;
        int format;
    };
    struct Paragraph {
        int blockFormat;
        int charFormat;
        qsizetype firstRun;
        qsizetype runs;
    };
    QString text; // the paragraphs', each ended by a paragraph separator
    QFont defaultFont;
    qreal indentWidth = 0;
    QList<QTextFormat> formats; // by their index in the document
    QList<Paragraph> paragraphs;
    QList<Run> runs;
    QHash<QString, QVariant> pictures;      // by name: an image, or bytes to decode
    QHash<QString, QVariantList> originals; // by name: a photo's file bytes and its cache key
};

} // namespace rtf

namespace rtf {
namespace {

// The code page 1252 byte of each UTF-16 unit from 0x80 up, 0 where it has none. Built once from
// the codec, so the two never disagree.
const std::array<uchar, 0x10000>& cp1252Table() {
    static const auto table = [] {
        std::array<uchar, 0x10000> t{};
        // One character at a time: the codec composes a text first, and writes ŀ as two bytes.
        for (int u = 0x80; u < 0x10000; ++u) {
            if (QChar::isSurrogate(char32_t(u))) continue;
            const QByteArray bytes = toCp1252(QString(QChar(char16_t(u))));
            if (bytes.size() == 1 && bytes[0] != '?') t[size_t(u)] = uchar(bytes[0]);
        }
        return t;
    }();
    return table;
}

const char Hex[] = "0123456789abcdef";

// Appends text with the rich-text escapes: code page 1252 as \'hh, the rest as \uN? (a character
// beyond U+FFFF as its two halves), tabs and line breaks as control words.
void appendText(QByteArray& out, QStringView text) {
    const auto& table = cp1252Table();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == '\\' || u == '{' || u == '}') out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            out += "\\line ";
        } else if (u == 0xA0) {
            out += "\\~";
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator) {
            continue;
        } else if (const uchar b = table[u]; b != 0) {
            out += "\\'";
            out += Hex[b >> 4];
            out += Hex[b & 15];
        } else {
            out += "\\u";
            out += QByteArray::number(int(qint16(u)));
            out += '?';
        }
    }
}

// A run's format as the file states it: every property resolved against the document's default.
struct Props {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool struck = false;
    int vertical = 0; // 1 raised, 2 lowered
    int capitals = 0; // 1 all capitals, 2 small capitals
    int colour = 0;
    bool operator==(const Props&) const = default;
};

class Writer {
public:
    Writer(const DocumentCopy& document, const Progress& progress)
        : doc_(document), default_(document.defaultFont), progress_(progress) {
        fontIndex(default_.family());
    }

    std::optional<QByteArray> run() {
        fitPicturesToTheBudget();
        findNotes();
        done(0);
        for (qsizetype block = 0; block < doc_.paragraphs.size() && !stopped_; ++block) {
            if (!asNotes_.contains(noteOf(block))) writeBlock(block, 0);
            if (block % 1024 == 1023) done(1024);
        }
        if (stopped_) return std::nullopt;
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            appendText(out, QString(fonts_[i]).replace(u';', u' '));
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (const QRgb c : colours_)
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
                   "\\blue" + QByteArray::number(qBlue(c)) + ';';
        out += "}\n";
        out += noteNumbering();
        out += body_;
        out += "}\n";
        return out;
    }

private:
    // Each font and colour once in its table, found by a look-up: a document may use thousands.
    int fontIndex(const QString& family) {
        const auto it = fontIndex_.constFind(family);
        if (it != fontIndex_.cend()) return *it;
        fontIndex_.insert(family, int(fonts_.size()));
        fonts_.append(family);
        return int(fonts_.size() - 1);
    }

    int colourIndex(QRgb colour) {
        const auto it = colourIndex_.constFind(colour);
        if (it != colourIndex_.cend()) return *it;
        colours_.append(colour);
        colourIndex_.insert(colour, int(colours_.size()));
        return int(colours_.size());
    }

    Props props(const QTextCharFormat& f) {
        Props p;
        // A family of its own, else the one it came with when the document does not show that one.
        QString family = f.property(QTextFormat::FontFamilies).toStringList().value(0);
        if (family.isEmpty()) family = f.stringProperty(FamilyName);
        if (family.isEmpty()) family = default_.family();
        p.font = fontIndex(family);
        double points = default_.pointSizeF();
        if (f.hasProperty(QTextFormat::FontPointSize))
            points = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize))
            points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        else if (points <= 0 && default_.pixelSize() > 0)
            points = default_.pixelSize() * 0.75;
        if (points <= 0) points = 12;
        p.halfPoints = std::clamp(qRound(points * 2), 2, 3276);
        p.bold =
            (f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : default_.weight()) >= QFont::DemiBold;
        p.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : default_.italic();
        p.underline =
            f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                ? f.fontUnderline()
                : default_.underline();
        p.struck = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : default_.strikeOut();
        p.vertical = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                     : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                : 0;
        const QFont::Capitalization caps = f.hasProperty(QTextFormat::FontCapitalization)
                                               ? f.fontCapitalization()
                                               : default_.capitalization();
        p.capitals = caps == QFont::AllUppercase ? 1 : caps == QFont::SmallCaps ? 2 : 0;
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            p.colour = colourIndex(f.foreground().color().rgb() | 0xff000000u);
        return p;
    }

    static QByteArray words(const Props& p) {
        QByteArray w;
        if (p.font != 0) w += "\\f" + QByteArray::number(p.font);
        if (p.halfPoints != 24) w += "\\fs" + QByteArray::number(p.halfPoints);
        if (p.bold) w += "\\b";
        if (p.italic) w += "\\i";
        if (p.underline) w += "\\ul";
        if (p.struck) w += "\\strike";
        if (p.vertical != 0) w += p.vertical == 1 ? "\\super" : "\\sub";
        if (p.capitals != 0) w += p.capitals == 1 ? "\\caps" : "\\scaps";
        if (p.colour != 0) w += "\\cf" + QByteArray::number(p.colour);
        return w;
    }

    static int twips(qreal pixels) { return int(std::clamp<qreal>(qRound(pixels * 15), -1000000, 1000000)); }

    // Work done, in paragraphs (a picture counts as many): told to progress, which may stop the rest.
    void done(qint64 units) {
        done_ += units;
        if (progress_ && !progress_(int(std::min<qint64>(999, done_ * 1000 / std::max<qint64>(work_, 1)))))
            stopped_ = true;
    }
    static qint64 pictureWork(QSize size) { return 1 + qint64(size.width()) * size.height() / 2048; }

    QTextBlockFormat blockFormat(qsizetype block) const {
        return doc_.formats.value(doc_.paragraphs[block].blockFormat).toBlockFormat();
    }
    QTextCharFormat charFormat(int format) const { return doc_.formats.value(format).toCharFormat(); }
    QStringView textOf(const DocumentCopy::Run& run) const {
        return QStringView(doc_.text).sliced(run.position, run.length);
    }
    template <typename F> void forEachRun(qsizetype block, F&& f) const {
        const DocumentCopy::Paragraph& p = doc_.paragraphs[block];
        for (qsizetype r = p.firstRun; r < p.firstRun + p.runs; ++r)
            f(doc_.runs[r]);
    }

    int noteOf(qsizetype block) const { return blockFormat(block).intProperty(NoteParagraph); }

    // How a note's number shows where its format says so: its label, else the number itself.
    static QString labelOf(const QTextCharFormat& f, int note) {
        const QString label = f.stringProperty(NoteLabel);
        return label.isEmpty() ? QString::number(note) : label;
    }

    // How the notes written are numbered, footnotes and endnotes apart, as they were read.
    QByteArray noteNumbering() const {
        if (asNotes_.isEmpty()) return {};
        static const char* const words[] = {"ar", "alc", "auc", "rlc", "ruc"};
        int footnotes = int(NoteNumbering::Arabic), endnotes = int(NoteNumbering::LowerRoman);
        bool footnoteSeen = false, endnoteSeen = false;
        for (const int note : asNotes_) {
            const QTextBlockFormat bf = blockFormat(noteBlocks_[note][0]);
            const bool endnote = bf.boolProperty(NoteIsEndnote);
            bool& seen = endnote ? endnoteSeen : footnoteSeen;
            if (seen || !bf.hasProperty(NoteStyle)) continue;
            seen = true;
            (endnote ? endnotes : footnotes) = std::clamp(bf.intProperty(NoteStyle), 0, 4);
        }
        return QByteArray("\\ftnn") + words[footnotes] + "\\aftnn" + words[endnotes] + '\n';
    }

    // The notes written as notes: those with both an anchor and paragraphs of text. The others'
    // paragraphs are written where they stand, and their anchors as plain text.
    void findNotes() {
        QSet<int> anchored;
        for (qsizetype block = 0; block < doc_.paragraphs.size(); ++block) {
            if (const int note = noteOf(block); note > 0) {
                noteBlocks_[note].append(block);
                continue;
            }
            forEachRun(block, [&](const DocumentCopy::Run& run) {
                const QTextCharFormat f = charFormat(run.format);
                if (const int note = f.intProperty(NoteAnchor);
                    note > 0 && textOf(run).startsWith(labelOf(f, note)))
                    anchored.insert(note);
            });
        }
        for (auto it = noteBlocks_.cbegin(); it != noteBlocks_.cend(); ++it)
            if (anchored.contains(it.key())) asNotes_.insert(it.key());
        notes_ = asNotes_;
    }

    // A note's number, at its anchor or at its text's start, when the text shows it: the file
    // numbers its notes itself. Returns the length of the number written.
    qsizetype writeNoteNumber(const DocumentCopy::Run& run, const Props& p, int note) {
        const QString label = labelOf(charFormat(run.format), note);
        if (note <= 0 || !textOf(run).startsWith(label)) return 0;
        flushRun();
        body_ += '{' + words(p) + "\\chftn}";
        return label.size();
    }

    // A note's paragraphs at its anchor, within the paragraph being written.
    void writeNote(int note) {
        const QString link = std::exchange(link_, QString()); // the field around the anchor stays open
        body_ += "{\\footnote";
        const QList<qsizetype>& blocks = noteBlocks_[note];
        if (blockFormat(blocks[0]).boolProperty(NoteIsEndnote)) body_ += "\\ftnalt";
        for (qsizetype i = 0; i < blocks.size(); ++i)
            writeBlock(blocks[i], note, i + 1 == blocks.size());
        body_ += '}';
        link_ = link;
        notes_.remove(note);
    }

    // A paragraph of the document (note 0) or of a note's text.
    void writeBlock(qsizetype block, int note, bool lastOfNote = false) {
        const QTextBlockFormat bf = blockFormat(block);
        body_ += "\\pard\\plain";
        switch (bf.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignRight:
            body_ += "\\qr";
            break;
        case Qt::AlignHCenter:
            body_ += "\\qc";
            break;
        case Qt::AlignJustify:
            body_ += "\\qj";
            break;
        default:
            body_ += "\\ql";
        }
        if (const int li = twips(bf.leftMargin() + bf.indent() * doc_.indentWidth))
            body_ += "\\li" + QByteArray::number(li);
        if (const int ri = twips(bf.rightMargin())) body_ += "\\ri" + QByteArray::number(ri);
        if (const int fi = twips(bf.textIndent())) body_ += "\\fi" + QByteArray::number(fi);

        forEachRun(block, [&](const DocumentCopy::Run& run) {
            const QTextCharFormat f = charFormat(run.format);
            setLink(f.isAnchor() ? f.anchorHref() : QString());
            if (f.isImageFormat()) {
                flushRun();
                for (qsizetype n = 0; n < run.length; ++n)
                    writePicture(f.toImageFormat());
                return;
            }
            const Props p = props(f);
            qsizetype numberLength = 0;
            if (note == 0 && notes_.contains(f.intProperty(NoteAnchor))) {
                numberLength = writeNoteNumber(run, p, f.intProperty(NoteAnchor));
                if (numberLength > 0) writeNote(f.intProperty(NoteAnchor));
            } else if (note > 0 && f.intProperty(NoteMark) == note) {
                numberLength = writeNoteNumber(run, p, note);
            }
            if (!runOpen_ || p != runProps_) {
                flushRun();
                runOpen_ = true;
                runProps_ = p;
            }
            appendText(runText_, writtenText(textOf(run).sliced(numberLength), f));
        });
        flushRun();
        setLink({});
        body_ += words(props(charFormat(doc_.paragraphs[block].charFormat)));
        if (!lastOfNote) body_ += "\\par\n";
    }

    void flushRun() {
        if (!runOpen_) return;
        runOpen_ = false;
        if (runText_.isEmpty()) return;
        const QByteArray w = words(runProps_);
        body_ += '{';
        if (!w.isEmpty()) body_ += w + ' ';
        body_ += runText_;
        body_ += '}';
        runText_.clear();
    }

    // Consecutive runs with the same link target share one field.
    void setLink(const QString& href) {
        if (href == link_) return;
        flushRun();
        if (!link_.isEmpty()) body_ += "}}";
        link_ = href;
        if (link_.isEmpty()) return;
        QString target = link_;
        target.replace(u'"', QStringLiteral("%22")).replace(u'\\', QStringLiteral("%5C"));
        body_ += "{\\field{\\*\\fldinst HYPERLINK \"";
        appendText(body_, target);
        body_ += "\"}{\\fldrslt ";
    }

    QImage pictureOf(const QTextImageFormat& f) const {
        const QVariant resource = doc_.pictures.value(f.name());
        if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
        if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
        return {};
    }

    // A reader decodes pictures only up to a size each and a number of pixels for the document: a
    // larger picture (a photo inserted at its own size) is stored with fewer pixels, shown at the
    // same size, so that the document opens again with all its pictures.
    void fitPicturesToTheBudget() {
        qint64 total = 0;
        work_ = doc_.paragraphs.size();
        for (const DocumentCopy::Run& run : doc_.runs)
            if (const QTextFormat& f = doc_.formats.value(run.format); f.isImageFormat()) {
                const QSize size = pictureOf(f.toImageFormat()).size();
                total += qint64(size.width()) * size.height() * run.length;
                work_ += pictureWork(size) * run.length;
            }
        pixelShare_ = pictureShare(total);
    }

    // The bytes of the JPEG file the picture was read from, while the document shows it unchanged.
    QByteArray originalPicture(const QTextImageFormat& f, const QImage& image) const {
        const QVariantList kept = doc_.originals.value(f.name());
        if (kept.size() != 2 || kept[1].toLongLong() != image.cacheKey()) return {};
        return kept[0].toByteArray();
    }

    QImage storedPicture(const QImage& image) const {
        const QSize size = storedPictureSize(image.size(), pixelShare_);
        if (size == image.size()) return image;
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void writePicture(const QTextImageFormat& f) {
        if (stopped_) return;
        const QImage image = pictureOf(f);
        if (image.isNull()) return;
        // The shown size: what the format asks, else the picture's own, keeping its proportions.
        qreal w = f.width(), h = f.height();
        if (w <= 0 && h <= 0) {
            w = image.width();
            h = image.height();
        } else if (w <= 0) {
            w = image.width() * h / image.height();
        } else if (h <= 0) {
            h = image.height() * w / image.width();
        }
        // A photo read from a file and left as it was keeps its own bytes: as PNG it would take
        // several times the room, and a long time to encode.
        QByteArray data = originalPicture(f, image);
        // No bytes kept: nothing to ask the JPEG reader, which would only warn of an empty file.
        QSize stored = data.isEmpty() ? QSize() : pictureSize(PictureKind::Jpeg, data);
        const bool jpeg = stored.isValid();
        if (!jpeg) {
            const QImage smaller = storedPicture(image);
            stored = smaller.size();
            data = encodePng(smaller);
        }
        body_ += QByteArray(jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip") + "\\picw" +
                 QByteArray::number(stored.width()) + "\\pich" + QByteArray::number(stored.height()) +
                 "\\picwgoal" + QByteArray::number(std::max(1, twips(w))) + "\\pichgoal" +
                 QByteArray::number(std::max(1, twips(h))) + '\n';
        const QByteArray hex = data.toHex();
        for (qsizetype at = 0; at < hex.size(); at += 128) {
            body_ += QByteArrayView(hex).sliced(at, std::min<qsizetype>(128, hex.size() - at));
            body_ += '\n';
        }
        body_ += '}';
        done(pictureWork(image.size()));
    }

    const DocumentCopy& doc_;
    const QFont default_;
    const Progress& progress_;
    qint64 work_ = 1; // paragraphs, and pictures by their pixels
    qint64 done_ = 0;
    bool stopped_ = false;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QHash<QRgb, int> colourIndex_;
    QList<QRgb> colours_;
    QByteArray body_;
    QString link_;
    double pixelShare_ = 1; // of each picture's pixels, when all of them pass the budget
    bool runOpen_ = false;
    Props runProps_;
    QByteArray runText_;
    QHash<int, QList<qsizetype>> noteBlocks_; // each note's paragraphs
    QSet<int> asNotes_;                       // the notes written as notes
    QSet<int> notes_;                         // those of them still to be written
};

} // namespace

DocumentCopier::DocumentCopier(const QTextDocument& document) : document_(document) {
    start();
}

DocumentCopier::~DocumentCopier() = default;

void DocumentCopier::start() {
    revision_ = document_.revision();
    copy_ = std::make_shared<DocumentCopy>();
    // The text is copied paragraph by paragraph too: the whole of a long one at once would hold the
    // window a tenth of a second.
    copy_->text.reserve(document_.characterCount());
    // A font of its own, not one that shares the window's fonts' data with the document.
    copy_->defaultFont.fromString(document_.defaultFont().toString());
    copy_->indentWidth = document_.indentWidth();
    copy_->formats = document_.allFormats();
    copy_->paragraphs.reserve(document_.blockCount());
    seen_ = QList<bool>(copy_->formats.size());
    next_ = document_.begin();
}

bool DocumentCopier::copySome(qint64 milliseconds) {
    if (document_.revision() != revision_) start();
    QElapsedTimer clock;
    clock.start();
    for (int n = 1; next_.isValid(); next_ = next_.next(), ++n) {
        if (n % 256 == 0 && clock.elapsed() >= milliseconds) return false;
        const qsizetype first = copy_->runs.size();
        const int shift = int(copy_->text.size()) - next_.position(); // from the document's positions
        copy_->text += next_.text();
        copy_->text += QChar::ParagraphSeparator;
        for (auto it = next_.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int format = fragment.charFormatIndex();
            copy_->runs.append({fragment.position() + shift, fragment.length(), format});
            if (format < 0 || format >= seen_.size() || std::exchange(seen_[format], true)) continue;
            if (!copy_->formats[format].isImageFormat()) continue;
            // Images and bytes are shared, not copied; a pixmap is for this thread alone.
            const QString name = copy_->formats[format].toImageFormat().name();
            QVariant picture = document_.resource(QTextDocument::ImageResource, QUrl(name));
            if (picture.typeId() == QMetaType::QPixmap) picture = picture.value<QPixmap>().toImage();
            copy_->pictures.insert(name, picture);
            const QVariantList kept =
                document_.resource(QTextDocument::UserResource, originalPictureUrl(name)).toList();
            if (!kept.isEmpty()) copy_->originals.insert(name, kept);
        }
        copy_->paragraphs.append(
            {next_.blockFormatIndex(), next_.charFormatIndex(), first, copy_->runs.size() - first});
    }
    return true;
}

std::shared_ptr<const DocumentCopy> copyForWriting(const QTextDocument& document) {
    DocumentCopier copier(document);
    while (!copier.copySome(std::numeric_limits<qint64>::max())) {
    }
    return copier.copy();
}

std::optional<QByteArray> write(const DocumentCopy& copy, const Progress& progress) {
    return Writer(copy, progress).run();
}

QByteArray write(const QTextDocument& document) {
    return write(*copyForWriting(document), {}).value_or(QByteArray());
}

bool save(const QString& path, const QTextDocument& document) {
    const bool saved = saveFileSafely(path, write(document));
    if (!saved) qCWarning(lcRichText) << "document not saved:" << path;
    return saved;
}

} // namespace rtf
