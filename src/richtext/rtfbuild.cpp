// What the rich-text reader took from a file, made into a document.
#include "core/textinput.h"
#include "richtext/richtext.h"
#include "richtext/rtfreadmodel.h"
#include "richtext/shownheight.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace rtf {

namespace {

constexpr double MaxShownPixels = MaxPictureSide;
constexpr qsizetype MaxKeptBlockFormats = 256;

// The families the document shows, the first MaxShownFamilies it uses, and those whose name it
// keeps, MaxKeptFamilies more.
class ShownFamilies {
public:
    enum Use { Shown, Named, Dropped };
    Use use(const QString& family) {
        if (shown_.contains(family)) return Shown;
        if (shown_.size() < MaxShownFamilies) {
            shown_.insert(family);
            return Shown;
        }
        if (named_.contains(family)) return Named;
        if (named_.size() >= MaxKeptFamilies) return Dropped;
        named_.insert(family);
        return Named;
    }

private:
    QSet<QString> shown_, named_;
};

QTextCharFormat charFormat(const ReadDocument& read, const CharState& c, ShownFamilies& families) {
    QTextCharFormat f;
    // The Symbol font's bytes were read as the characters they show: in the document's font.
    const int font = c.font < 0 || read.symbolFonts.contains(c.font) ? read.deff : c.font;
    if (!read.symbolFonts.contains(font)) {
        QString family = read.fonts.value(font);
        if (family.isEmpty()) family = read.fonts.value(read.deff);
        if (!family.isEmpty()) {
            const ShownFamilies::Use use = families.use(family);
            if (use == ShownFamilies::Shown) f.setFontFamilies({family});
            if (use != ShownFamilies::Dropped) f.setProperty(FamilyName, family);
        }
    }
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    if (c.struck) f.setFontStrikeOut(true);
    if (c.vertical != Vertical::Normal)
        f.setVerticalAlignment(c.vertical == Vertical::Raised ? QTextCharFormat::AlignSuperScript
                                                              : QTextCharFormat::AlignSubScript);
    if (c.capitals != Capitals::AsTyped)
        f.setFontCapitalization(c.capitals == Capitals::All ? QFont::AllUppercase : QFont::SmallCaps);
    if (c.colour > 0 && size_t(c.colour) < read.colours.size() && read.colours[size_t(c.colour)])
        f.setForeground(QColor(*read.colours[size_t(c.colour)]));
    if (c.href >= 0) {
        f.setAnchor(true);
        f.setAnchorHref(read.hrefs[c.href]);
    }
    return f;
}

// Shown at the goal size (twips) times the scale; without a goal, at its own size.
double shownPixels(int goal, int pixels, int scale) {
    const double twips = goal > 0 ? goal : pixels * 15.0;
    const double s = scale > 0 ? scale : 100;
    return std::clamp(twips * s / 100.0 / 15.0, 1.0, MaxShownPixels);
}

// Every picture that decodes, each within the pixels of one picture and all of them within the
// document's, as a save stores them: a larger one with fewer pixels, shown at the same size.
struct DecodedPicture {
    QImage image;
    QSizeF shown;
};

// Stopped, with the rest left undecoded, when the progress says no between two pictures or
// while one decodes.
std::vector<DecodedPicture> decodePictures(const std::vector<PendingPicture>& pending,
                                           const Progress& progress, bool& stopped) {
    const auto goOn = [&progress, &stopped] {
        if (progress && !progress(500)) stopped = true;
        return !stopped;
    };
    std::vector<QSize> sizes;
    qint64 total = 0;
    for (const PendingPicture& p : pending) {
        sizes.push_back(pictureSize(p.kind, p.data));
        if (sizes.back().isValid()) total += qint64(sizes.back().width()) * sizes.back().height();
    }
    const double share = pictureShare(total);
    std::vector<DecodedPicture> out(pending.size());
    for (size_t i = 0; i < pending.size(); ++i) {
        if (progress && !progress(500)) {
            stopped = true;
            break;
        }
        const QSize whole = sizes[i];
        if (!whole.isValid()) continue;
        const PendingPicture& p = pending[i];
        out[i].image = decodePicture(p.kind, p.data, storedPictureSize(whole, share), goOn);
        if (stopped) break;
        out[i].shown = QSizeF(shownPixels(p.goalw, whole.width(), p.scalex),
                              shownPixels(p.goalh, whole.height(), p.scaley));
    }
    return out;
}

// The text composed (NFC); text without combining marks or other letters that composing changes,
// as nearly all is, as it stands, without a copy.
QString composed(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x300) return toNfc(text.toString());
    return QString::fromRawData(text.data(), text.size());
}

// The format with its hash worked out: copies of it keep the hash, so Qt need not work it out
// again for each run it is given (comparing it with another format works it out).
template <class Format> Format hashed(Format format) {
    Format other;
    other.setProperty(QTextFormat::UserProperty, true);
    [[maybe_unused]] const bool same = format == other;
    return format;
}

// A paragraph's formatting, each made once for its neighbours that share it.
QTextBlockFormat blockFormat(const ReadDocument& read, const ReadParagraph& para) {
    QTextBlockFormat bf;
    bf.setAlignment(para.para.align);
    bf.setLeftMargin(para.para.left / 15.0);
    bf.setRightMargin(para.para.right / 15.0);
    bf.setTextIndent(para.para.first / 15.0);
    if (para.note > 0) {
        bf.setProperty(NoteParagraph, para.note);
        if (para.endnote) bf.setProperty(NoteIsEndnote, true);
        bf.setProperty(NoteStyle, int(para.endnote ? read.endnotes : read.footnotes));
    }
    return bf;
}

} // namespace

bool buildDocument(const ReadDocument& read, QTextDocument& doc, const Progress& progress) {
    bool stopped = false;
    const std::vector<DecodedPicture> pictures = decodePictures(read.pictures, progress, stopped);
    if (stopped) return false;
    // A document uses few formats, each for many runs: each made once, with its hash (Qt hashes
    // a format's properties each time it looks one up, unless the format knows its hash already).
    std::vector<std::optional<QTextCharFormat>> formats(read.keys.size());
    ShownFamilies families;
    const auto format = [&](int key) -> const QTextCharFormat& {
        std::optional<QTextCharFormat>& f = formats[size_t(key)];
        if (!f) f = hashed(charFormat(read, read.keys[size_t(key)], families));
        return *f;
    };
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    int named = 0;
    const ReadParagraph* last = nullptr;
    QTextBlockFormat bf;
    QHash<ParaState, QTextBlockFormat> blockFormats;
    // Asked whether to go on after every so many paragraphs and runs built: the second half of a read.
    constexpr size_t ReportWork = 4096;
    size_t work = 0;
    // Whether a paragraph is long enough to hold a stretch without a place to break: most
    // documents have none, and need not be looked through for one.
    bool longParagraph = false;
    for (size_t i = 0; i < read.paragraphs.size(); ++i) {
        const ReadParagraph& para = read.paragraphs[i];
        qsizetype letters = 0;
        work += 1 + para.runCount;
        if (progress && work >= ReportWork) {
            work = 0;
            if (!progress(int(500 + 500 * i / read.paragraphs.size()))) {
                stopped = true;
                break;
            }
        }
        if (!last || !(last->para == para.para) || last->note != para.note || last->endnote != para.endnote) {
            // The document's own paragraphs take few formats, each made once (a note's has its
            // number); a document of ever new ones has them made as they come.
            const auto made = para.note > 0 ? blockFormats.cend() : blockFormats.constFind(para.para);
            if (made != blockFormats.cend()) {
                bf = *made;
            } else {
                bf = hashed(blockFormat(read, para));
                if (para.note == 0 && blockFormats.size() < MaxKeptBlockFormats)
                    blockFormats.insert(para.para, bf);
            }
        }
        last = &para;
        const QTextCharFormat& mark = format(para.mark);
        if (i == 0) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(mark);
        } else {
            cursor.insertBlock(bf, mark);
        }
        for (size_t r = para.firstRun; r < para.firstRun + para.runCount; ++r) {
            const Run& run = read.runs[r];
            const CharState& key = read.keys[size_t(run.key)];
            // A note's number carries the note's properties; other runs share their format.
            std::optional<QTextCharFormat> noted;
            if (key.note > 0) {
                noted = format(run.key);
                noted->setProperty(para.note > 0 ? NoteMark : NoteAnchor, key.note);
                if (size_t(key.note) <= read.noteLabels.size())
                    noted->setProperty(NoteLabel, read.noteLabels[size_t(key.note - 1)]);
            }
            const QTextCharFormat& f = noted ? *noted : format(run.key);
            if (!run.isPicture()) {
                // Composed, as all text that comes in: word processors may write accents apart.
                const QString text = composed(QStringView(read.text).sliced(run.start, run.length));
                letters += text.size();
                cursor.insertText(text, f);
                continue;
            }
            const DecodedPicture& picture = pictures[size_t(run.start)];
            if (picture.image.isNull()) continue;
            const QString name = QStringLiteral("rtf-picture-%1").arg(++named);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
            if (const PendingPicture& p = read.pictures[size_t(run.start)]; p.kind == PictureKind::Jpeg)
                doc.addResource(QTextDocument::UserResource, originalPictureUrl(name),
                                QVariantList{p.data, picture.image.cacheKey()});
            QTextImageFormat image;
            image.merge(f);
            image.setName(name);
            image.setWidth(picture.shown.width());
            image.setHeight(picture.shown.height());
            cursor.insertImage(image);
            ++letters;
        }
        longParagraph = longParagraph || letters > MaxUnbrokenRun;
    }
    cursor.endEditBlock();
    if (!stopped && longParagraph) breakLongRuns(doc, 0, doc.characterCount());
    doc.setUndoRedoEnabled(undo);
    return !stopped;
}

void keepNewParagraphsOutOfNotes(QTextDocument& document, int position, int added) {
    if (added <= 0) return;
    const QTextBlock split = document.findBlock(position);
    if (!split.isValid() || split.blockFormat().intProperty(NoteParagraph) == 0) return;
    const QTextBlock last = document.findBlock(position + added);
    // Split at its end: nothing of the note's text went into the new paragraphs.
    if (last == split || last.position() + last.length() - 1 != position + added) return;
    for (QTextBlock b = last.next(); b.isValid(); b = b.next())
        if (b.blockFormat().intProperty(NoteParagraph) != 0) return; // not after the last note
    // They look like the body's paragraph before the notes, not like the note they were split
    // from (its hanging indent, its small letters).
    QTextBlock body = split.previous();
    while (body.isValid() && body.blockFormat().intProperty(NoteParagraph) != 0)
        body = body.previous();
    QTextBlockFormat bodyFormat = body.isValid() ? body.blockFormat() : QTextBlockFormat();
    QTextCharFormat bodyLetters = body.isValid() ? body.charFormat() : QTextCharFormat();
    for (const int property : {NoteParagraph, NoteIsEndnote, NoteStyle})
        bodyFormat.clearProperty(property);
    for (const int property : {NoteAnchor, NoteMark, NoteLabel})
        bodyLetters.clearProperty(property);
    QTextCursor edit(&document);
    edit.joinPreviousEditBlock(); // one step with the edit, to undo
    for (QTextBlock b = split.next(); b.isValid() && b.position() <= last.position(); b = b.next()) {
        if (b.blockFormat().intProperty(NoteParagraph) == 0) continue;
        edit.setPosition(b.position());
        edit.setBlockFormat(bodyFormat);
        edit.setBlockCharFormat(bodyLetters);
    }
    edit.endEditBlock();
}

} // namespace rtf
