// What the rich-text reader took from a file, made into a document.
#include "core/textinput.h"
#include "richtext/richtext.h"
#include "richtext/rtfbuilder.h"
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

// As a save stores them: a larger one with fewer pixels, shown at the same size. Stopped when the
// progress says no between two pictures or while one decodes.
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

ShownFamilies::Use ShownFamilies::use(const QString& family) {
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

DocumentBuilder::DocumentBuilder(QTextDocument& doc, const Progress& progress)
    : doc_(doc), progress_(progress), undo_(doc.isUndoRedoEnabled()) {
    doc_.setUndoRedoEnabled(false);
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    cursor_.beginEditBlock();
}

DocumentBuilder::~DocumentBuilder() {
    if (!ended_) finish(false);
}

void DocumentBuilder::restart() {
    cursor_.endEditBlock();
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    cursor_.beginEditBlock();
    formats_.clear();
    made_.clear();
    families_ = ShownFamilies();
    named_ = 0;
    first_ = true;
    last_.reset();
    blockFormats_.clear();
    longParagraph_ = false;
}

void DocumentBuilder::finish(bool whole) {
    ended_ = true;
    cursor_.endEditBlock();
    if (whole && longParagraph_) breakLongRuns(doc_, 0, doc_.characterCount());
    doc_.setUndoRedoEnabled(undo_);
}

// A document uses few formats, each for many runs: each made once, with its hash (Qt hashes a
// format's properties each time it looks one up, unless the format knows its hash already).
const QTextCharFormat& DocumentBuilder::format(const ReadDocument& read, int key) {
    if (size_t(key) >= formats_.size()) formats_.resize(read.keys.size());
    std::optional<QTextCharFormat>& f = formats_[size_t(key)];
    if (!f) {
        f = hashed(charFormat(read, read.keys[size_t(key)], families_));
        made_.push_back(key);
    }
    return *f;
}

bool DocumentBuilder::formatsHold(const ReadDocument& whole) const {
    ShownFamilies families;
    for (const int key : made_)
        if (size_t(key) >= whole.keys.size() ||
            !(charFormat(whole, whole.keys[size_t(key)], families) == *formats_[size_t(key)]))
            return false;
    return true;
}

bool DocumentBuilder::build(const ReadDocument& read, size_t from, size_t to, int low, int high) {
    // Asked whether to go on after every so many paragraphs and runs built.
    constexpr size_t ReportWork = 4096;
    for (size_t i = from; i < to; ++i) {
        const ReadParagraph& para = read.paragraphs[i];
        qsizetype letters = 0;
        work_ += 1 + para.runCount;
        if (progress_ && work_ >= ReportWork) {
            work_ = 0;
            told_ = std::max(told_, int(low + qint64(high - low) * qint64(i - from) / qint64(to - from)));
            if (!progress_(told_)) return false;
        }
        if (!last_ || !(last_->para == para.para) || last_->note != para.note ||
            last_->endnote != para.endnote) {
            // The document's own paragraphs take few formats, each made once (a note's has its
            // number); a document of ever new ones has them made as they come.
            const auto made = para.note > 0 ? blockFormats_.cend() : blockFormats_.constFind(para.para);
            if (made != blockFormats_.cend()) {
                bf_ = *made;
            } else {
                bf_ = hashed(blockFormat(read, para));
                if (para.note == 0 && blockFormats_.size() < MaxKeptBlockFormats)
                    blockFormats_.insert(para.para, bf_);
            }
        }
        last_ = para;
        const QTextCharFormat& mark = format(read, para.mark);
        if (std::exchange(first_, false)) {
            cursor_.setBlockFormat(bf_);
            cursor_.setBlockCharFormat(mark);
        } else {
            cursor_.insertBlock(bf_, mark);
        }
        for (size_t r = para.firstRun; r < para.firstRun + para.runCount; ++r) {
            const Run& run = read.runs[r];
            const CharState& key = read.keys[size_t(run.key)];
            // A note's number carries the note's properties; other runs share their format.
            std::optional<QTextCharFormat> noted;
            if (key.note > 0) {
                noted = format(read, run.key);
                noted->setProperty(para.note > 0 ? NoteMark : NoteAnchor, key.note);
                if (size_t(key.note) <= read.noteLabels.size())
                    noted->setProperty(NoteLabel, read.noteLabels[size_t(key.note - 1)]);
            }
            const QTextCharFormat& f = noted ? *noted : format(read, run.key);
            if (!run.isPicture()) {
                // Composed, as all text that comes in: word processors may write accents apart.
                const QString text = composed(QStringView(read.text).sliced(run.start, run.length));
                letters += text.size();
                cursor_.insertText(text, f);
                continue;
            }
            const DecodedPicture& picture = pictures_[size_t(run.start)];
            if (picture.image.isNull()) continue;
            const QString name = QStringLiteral("rtf-picture-%1").arg(++named_);
            doc_.addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
            if (const PendingPicture& p = read.pictures[size_t(run.start)]; p.kind == PictureKind::Jpeg)
                doc_.addResource(QTextDocument::UserResource, originalPictureUrl(name),
                                 QVariantList{p.data, picture.image.cacheKey()});
            QTextImageFormat image;
            image.merge(f);
            image.setName(name);
            image.setWidth(picture.shown.width());
            image.setHeight(picture.shown.height());
            cursor_.insertImage(image);
            ++letters;
        }
        // Whether a paragraph is long enough to hold a stretch without a place to break: most
        // documents have none, and need not be looked through for one.
        longParagraph_ = longParagraph_ || letters > MaxUnbrokenRun;
    }
    return true;
}

bool buildDocument(const ReadDocument& read, QTextDocument& doc, const Progress& progress) {
    // Stopped while the pictures decode, the document is left untouched.
    bool stopped = false;
    std::vector<DecodedPicture> pictures = decodePictures(read.pictures, progress, stopped);
    if (stopped) return false;
    DocumentBuilder builder(doc, progress);
    builder.setPictures(std::move(pictures));
    const bool built = builder.build(read, 0, read.paragraphs.size(), 500, 1000);
    builder.finish(built);
    return built;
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
