// Reading rich text into a document: what our writer writes, and what other word processors write.
// The input is untrusted: every loop advances, nesting is bounded, numbers saturate, sizes are
// clamped and picture data is checked before anything is allocated for it.
#include "core/cp1252.h"
#include "core/textinput.h"
#include "core/userfile.h"
#include "textwork/richtext.h"
#include "textwork/rtfpictures.h"
#include "textwork/rtfsyntax.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <array>
#include <optional>
#include <vector>

namespace rtf {
namespace {

// A group opened at this depth is not pushed: skipDepth_ makes run() step over it, token by token,
// up to its closing brace.
constexpr int MaxDepth = 200;               // deeper groups are skipped whole
// readWord caps the number at each digit, so "\fs99999999999" reads as 1,000,000,000 and the int
// never overflows.
constexpr int MaxParameter = 1'000'000'000; // numbers saturate here
constexpr int MaxIndent = 31680;            // 22 inches, in twips
// Each side of a shown picture is clamped between 1 pixel and this, whatever its goal size and
// scale.
constexpr double MaxShownPixels = MaxPictureSide;

// Where the text of a group goes. ShapeName collects a shape property's name; ShapePicture is the
// value of a shape's picture property, where only a picture is taken.
enum class Dest : quint8 {
    Text,
    Suppressed,
    FontTable,
    ColourTable,
    FieldInstruction,
    Picture,
    ShapeName,
    ShapePicture
};

// The character format in force. Runs compare it with == to decide whether a character joins the
// last run or starts a new one.
struct CharState {
    int font = -1; // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    // An index into the colour table. format applies only indices above 0 that name a colour that
    // was set.
    int colour = 0;
    // An index into hrefs_, or -1 for no link. A field's result sets it, so the result's text
    // becomes the link's anchor.
    int href = -1;
    bool operator==(const CharState&) const = default;
};

// Paragraph alignment and indents, in twips as read and clamped by clampIndent. \pard resets them.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
};

// A group's state is copied from its parent when its brace opens and dropped when it closes, so
// formatting set inside braces ends with them.
struct Group {
    Dest dest = Dest::Text;
    CharState chr;
    ParaState para;
    int uc = 1;
    // Indexes into fields_ and shapes_ of the enclosing field or shape, or -1 outside one.
    int field = -1;
    int shape = -1;
    // Set only on the group that read \pict, so only its closing brace (or finish) decodes the
    // picture.
    bool ownsPicture = false;
};

// Either text in one format, or one picture with its shown size in pixels. A picture run never
// takes text.
struct Run {
    CharState key;
    QString text;
    QImage picture;
    QSizeF shown;
};

struct Paragraph {
    ParaState para;
    CharState mark;
    std::vector<Run> runs;
};

// A drawing shape: its frame in twips, its property being read, and whether its picture was taken.
struct Shape {
    // The frame from \shpleft and the like, in twips. finishPicture sizes the shape's picture from
    // it when no goal size is given.
    int left = 0, top = 0, right = 0, bottom = 0;
    QString propertyName;
    bool pictureTaken = false;
};

struct Picture {
    PictureKind kind = PictureKind::None;
    QByteArray data;
    // The high hex digit waiting for its partner, which may come in a later stretch of plain text;
    // -1 when none waits.
    int pendingNibble = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    // The shape whose "pib" value holds this picture, or -1 for a plain \pict.
    int shape = -1;
};

// Reads the bytes once, front to back, into paragraphs of runs plus side tables (fonts, colours,
// fields, shapes, links). build then writes them into a document, so run must come first.
class Reader {
public:
    // Only pointers into the array are kept, so the bytes must outlive the reader.
    explicit Reader(const QByteArray& in) : p_(in.constData()), end_(in.constData() + in.size()) {}

    // Each branch moves p_ forward by at least one byte, so the loop ends. It also stops once the
    // outermost group has closed.
    void run() {
        while (p_ < end_ && !done_) {
            // Inside a skipped group only brace counting and \bin data matter; nothing reaches the
            // document.
            if (skipDepth_ > 0) {
                skipOne();
                continue;
            }
            const char c = *p_;
            if (c == '{') {
                ++p_;
                openGroup();
            } else if (c == '}') {
                ++p_;
                closeGroup();
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n' || stack_.empty()) {
                ++p_;
            } else {
                plainText();
            }
        }
        // A document cut short before its last brace keeps what was read: the open picture and
        // paragraph are finished here.
        if (!done_ && !stack_.empty()) finish();
    }

    void build(QTextDocument& doc) const;

private:
    Group& state() { return stack_.back(); }

    void openGroup() {
        star_ = false;
        skipChars_ = 0;
        leadByte_ = -1;
        if (stack_.size() >= size_t(MaxDepth)) {
            skipDepth_ = 1;
            return;
        }
        // The outermost group starts from defaults; each inner one inherits its parent's state.
        Group g = stack_.empty() ? Group{} : stack_.back();
        g.ownsPicture = false;
        stack_.push_back(g);
    }

    void closeGroup() {
        star_ = false;
        skipChars_ = 0;
        leadByte_ = -1;
        if (stack_.empty()) return;
        // Closing the document's own group ends the reading; bytes after it are never looked at.
        if (stack_.size() == 1) {
            finish();
            return;
        }
        // The picture is decoded while its group's format is still in force, and its run takes
        // that format.
        if (state().ownsPicture) finishPicture();
        stack_.pop_back();
    }

    // Skips the rest of the current group (its opening brace already read).
    void skipGroup() {
        star_ = false;
        if (stack_.size() <= 1) return; // the document's own group is never skipped
        stack_.pop_back();
        // The group is already popped here, so its closing brace is consumed by skipOne, not by
        // closeGroup.
        skipDepth_ = 1;
    }

    // One token of a skipped group: only braces and binary data matter.
    void skipOne() {
        // Braces inside a skipped group are counted so the one that closes it is found; at depth
        // 0, normal reading resumes.
        const char c = *p_++;
        if (c == '{') {
            ++skipDepth_;
        } else if (c == '}') {
            --skipDepth_;
        } else if (c == '\\' && p_ < end_) {
            // A control symbol such as \{ or \} is stepped over whole, so an escaped brace is not
            // counted.
            if (!isLetter(*p_)) {
                ++p_;
                return;
            }
            QByteArray name;
            std::optional<int> param;
            readWord(name, param);
            // \bin bytes are raw and may hold braces, so they are stepped over by count rather
            // than scanned.
            if (name == "bin" && param) skipBinary(*param, nullptr);
        }
    }

    // Reads a control word's letters and number after the backslash.
    void readWord(QByteArray& name, std::optional<int>& param) {
        const char* start = p_;
        while (p_ < end_ && isLetter(*p_))
            ++p_;
        // Names are cut to 32 bytes, so longer ones match no keyword.
        name = QByteArray::fromRawData(start, std::min<qsizetype>(p_ - start, 32));
        bool negative = false;
        // A minus counts only when a digit follows: "\li-720" gives -720, while "\b-" reads no
        // number and leaves the minus as text.
        if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        if (p_ < end_ && isDigit(*p_)) {
            qint64 v = 0;
            while (p_ < end_ && isDigit(*p_)) {
                // For example, "\fs-5000000000" saturates at 1,000,000,000 and becomes
                // -1,000,000,000.
                v = std::min<qint64>(v * 10 + (*p_ - '0'), MaxParameter);
                ++p_;
            }
            param = int(negative ? -v : v);
        }
        if (p_ < end_ && *p_ == ' ') ++p_;
    }

    void skipBinary(int count, QByteArray* into) {
        // The count is clamped to what remains. A \bin larger than the input stops at its end, and
        // a negative count skips nothing.
        const qint64 n = std::clamp<qint64>(count, 0, end_ - p_);
        if (into) into->append(p_, n);
        p_ += n;
    }

    // Called at a backslash. A control symbol goes to symbol(); a control word is looked up in
    // keywords() and handled by word().
    void control() {
        ++p_;
        if (p_ >= end_) return;
        const char c = *p_;
        if (!isLetter(c)) {
            ++p_;
            symbol(c);
            return;
        }
        QByteArray name;
        std::optional<int> param;
        readWord(name, param);
        leadByte_ = -1;
        if (stack_.empty()) return;
        // \* applies only to the very next control word, whatever it is.
        const bool star = std::exchange(star_, false);
        const auto it = keywords().constFind(name);
        const Kw kw = it == keywords().cend() ? Kw::Symbol : *it;
        // \bin comes before the fallback count and the star, because its bytes must be consumed in
        // every case. Inside a picture they are its data.
        if (kw == Kw::Bin) {
            skipBinary(param.value_or(0), state().dest == Dest::Picture ? &picture_.data : nullptr);
            return;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        // An unknown word is ignored, but an unknown starred word takes its whole group with it.
        if (it == keywords().cend()) {
            if (star) skipGroup();
            return;
        }
        // A starred known word is skipped too, except these four destinations, which the reader
        // reads.
        if (star && kw != Kw::FldInst && kw != Kw::ShpPict && kw != Kw::ShpInst && kw != Kw::NestTableProps) {
            skipGroup();
            return;
        }
        word(kw, name, param);
    }

    void symbol(char c) {
        if (stack_.empty()) return;
        switch (c) {
        case '*':
            star_ = true;
            return;
        case '\'': {
            // For example, "\'e9" gives hi 14, lo 9 and byte 233. A malformed "\'z" consumes no
            // digit and puts in nothing.
            const int hi = p_ < end_ ? hexValue(*p_) : -1;
            const int lo = hi >= 0 && p_ + 1 < end_ ? hexValue(p_[1]) : -1;
            // Only the hex digits found are consumed, so a truncated escape never swallows the
            // next token.
            p_ += (hi >= 0) + (lo >= 0);
            if (skipChars_ > 0) {
                --skipChars_;
                return;
            }
            if (lo >= 0) textByte(uchar(hi * 16 + lo));
            return;
        }
        case '\r':
        case '\n':
            if (skipChars_ > 0)
                --skipChars_;
            else
                paragraphEnd();
            return;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(char16_t(c));
            break;
        case '~':
            character(0xA0);
            break;
        case '_':
            character(0x2011);
            break;
        case '-':
            character(0xAD);
            break;
        default:
            break;
        }
    }

    void plainText() {
        star_ = false;
        const Dest dest = state().dest;
        // Picture data is hex text: digits are paired into bytes, and anything else, such as
        // spaces, is passed over.
        if (dest == Dest::Picture) {
            while (p_ < end_ && *p_ != '\\' && *p_ != '{' && *p_ != '}') {
                const int v = hexValue(*p_++);
                if (v < 0) continue;
                if (picture_.pendingNibble < 0) {
                    picture_.pendingNibble = v;
                } else {
                    picture_.data.append(char(picture_.pendingNibble * 16 + v));
                    picture_.pendingNibble = -1;
                }
            }
            return;
        }
        while (p_ < end_) {
            const char c = *p_;
            if (c == '\\' || c == '{' || c == '}') return;
            ++p_;
            if (c == '\r' || c == '\n') continue;
            if (skipChars_ > 0) {
                --skipChars_;
                continue;
            }
            // Tabs stay; other bytes below 0x20 are dropped.
            if (c == '\t')
                character(u'\t');
            else if (uchar(c) >= 0x20)
                textByte(uchar(c));
        }
    }

    // A character of the text, going where the current destination wants it.
    void character(char16_t u) {
        Group& g = state();
        switch (g.dest) {
        case Dest::Text:
            // Hidden text (\v) is not put in the document, nor are control characters other than
            // tab.
            if (g.chr.hidden || (u < 0x20 && u != u'\t')) return;
            // A new run starts when there is none, when the last one is a picture, or when the
            // format has changed. Otherwise the character joins the last run.
            if (runs().empty() || !runs().back().picture.isNull() || !(runs().back().key == g.chr))
                runs().push_back(Run{g.chr, {}, {}, {}});
            runs().back().text.append(QChar(u));
            break;
        case Dest::FontTable:
            // A semicolon ends a font entry. The first name given for a font number is kept; later
            // duplicates are ignored.
            if (u == u';') {
                if (!fonts_.contains(fontNumber_)) fonts_.insert(fontNumber_, fontName_.trimmed());
                fontName_.clear();
            } else if (fontName_.size() < 256) {
                fontName_.append(QChar(u));
            }
            break;
        case Dest::ColourTable:
            // Each semicolon appends one entry: the colour read, or nullopt for an entry with no
            // \red, \green or \blue.
            if (u == u';') {
                colours_.push_back(colourSet_ ? std::optional<QRgb>(qRgb(red_, green_, blue_))
                                              : std::nullopt);
                colourSet_ = false;
                red_ = green_ = blue_ = 0;
            }
            break;
        case Dest::FieldInstruction:
            // Field instructions are capped at 4096 characters and shape property names at 64, so
            // a long one cannot grow without bound.
            if (g.field >= 0 && fields_[size_t(g.field)].size() < 4096)
                fields_[size_t(g.field)].append(QChar(u));
            break;
        case Dest::ShapeName:
            if (g.shape >= 0 && shapes_[size_t(g.shape)].propertyName.size() < 64)
                shapes_[size_t(g.shape)].propertyName.append(QChar(u));
            break;
        case Dest::Suppressed:
        case Dest::Picture:
        case Dest::ShapePicture:
            break;
        }
    }

    // The code page of the text here: that of its font, else the document's.
    int codePage() {
        // For example, with \deff2 and text in the default font (chr.font -1), font 2's page is
        // used. A font with no page falls back to \ansicpg.
        const int font = state().dest == Dest::FontTable ? fontNumber_
                         : state().chr.font < 0          ? deff_
                                                         : state().chr.font;
        const int page = fontCodePages_.value(font, 0);
        return page != 0 ? page : ansiCodePage_;
    }

    // A byte of text in its code page; a double-byte page writes most characters in two bytes,
    // the second of them often as a plain character.
    void textByte(uchar b) {
        // A byte below 0x80 that is not part of a double-byte character reads as ASCII through
        // 1252, without looking up a page.
        const int page = b >= 0x80 || leadByte_ >= 0 ? codePage() : 1252;
        if (!isDoubleByte(page)) {
            leadByte_ = -1;
            character(byteTable(page)[b]);
            return;
        }
        // A lead byte of a double-byte page is held until its partner comes, either as plain text
        // or as another \' escape.
        if (leadByte_ < 0 && isLeadByte(page, b)) {
            leadByte_ = b;
            return;
        }
        QByteArray bytes;
        if (leadByte_ >= 0) bytes += char(std::exchange(leadByte_, -1));
        bytes += char(b);
        if (const char16_t u = doubleByteChar(page, bytes)) {
            character(u);
            return;
        }
        for (const char c : bytes) // not a character of the page: each byte as code page 1252 has it
            character(byteTable()[uchar(c)]);
    }

    std::vector<Run>& runs() { return current_.runs; }

    // Text outside the body, such as the font table or a field instruction, never ends a
    // paragraph.
    void paragraphEnd() {
        if (state().dest != Dest::Text) return;
        current_.para = state().para;
        current_.mark = state().chr;
        paragraphs_.push_back(std::move(current_));
        current_ = Paragraph{};
    }

    void finish() {
        if (state().ownsPicture) finishPicture();
        // A last paragraph with no \par is kept when it has runs. An empty one is kept only when
        // there is no other, so the document always gets at least one paragraph.
        if (!current_.runs.empty() || paragraphs_.empty()) {
            current_.para = state().para;
            current_.mark = state().chr;
            paragraphs_.push_back(std::move(current_));
            current_ = Paragraph{};
        }
        done_ = true;
    }

    // For example, 40000 twips becomes 31680 and -40000 becomes -31680.
    static int clampIndent(int twips) { return std::clamp(twips, -MaxIndent, MaxIndent); }

    void word(Kw kw, QByteArrayView name, std::optional<int> param) {
        Group& g = state();
        // A word without a number, like \b, counts as 1 (on); \b0 turns it off.
        const int value = param.value_or(1);
        switch (kw) {
        case Kw::Skip:
            skipGroup();
            break;
        case Kw::NestTableProps: // a nested row ends here; its cell sizes are not kept
            paragraphEnd();
            skipGroup();
            break;
        case Kw::Rtf:
        case Kw::Bin:
            break;
        case Kw::Deff:
            deff_ = value;
            break;
        case Kw::AnsiCodePage:
            ansiCodePage_ = value;
            break;
        // Applies only while the font's entry is still open (no name stored yet) and it has no
        // page yet. A charset that maps to no page (0) sets none.
        case Kw::FontCharset: // the font's own \cpg wins
            if (g.dest == Dest::FontTable && !fonts_.contains(fontNumber_) &&
                !fontCodePages_.contains(fontNumber_))
                if (const int page = codePageOfCharset(value)) fontCodePages_.insert(fontNumber_, page);
            break;
        case Kw::FontCodePage:
            // \cpg replaces any page a \fcharset gave, but only until the font's name closes its
            // entry.
            if (g.dest == Dest::FontTable && !fonts_.contains(fontNumber_))
                fontCodePages_.insert(fontNumber_, value);
            break;
        case Kw::Uc:
            g.uc = std::clamp(param.value_or(1), 0, 16);
            break;
        case Kw::U: {
            int v = param.value_or(0);
            if (v < 0) v += 65536;
            if (v > 0 && v <= 0xFFFF) character(char16_t(v));
            skipChars_ = g.uc;
            break;
        }
        case Kw::FontTable:
            g.dest = Dest::FontTable;
            break;
        case Kw::ColourTable:
            g.dest = Dest::ColourTable;
            break;
        case Kw::Red:
        case Kw::Green:
        case Kw::Blue:
            if (g.dest == Dest::ColourTable) {
                (kw == Kw::Red ? red_ : kw == Kw::Green ? green_ : blue_) = std::clamp(value, 0, 255);
                colourSet_ = true;
            }
            break;
        case Kw::Par:
        case Kw::Sect:
        case Kw::Row:
            paragraphEnd();
            break;
        case Kw::Page:
            // \page ends only a paragraph that has runs, so a page break at the start of a
            // paragraph adds no empty one.
            if (!current_.runs.empty()) paragraphEnd();
            break;
        case Kw::Pard:
            g.para = ParaState{};
            break;
        case Kw::Ql:
            g.para.align = Qt::AlignLeft;
            break;
        case Kw::Qr:
            g.para.align = Qt::AlignRight;
            break;
        case Kw::Qc:
            g.para.align = Qt::AlignHCenter;
            break;
        case Kw::Qj:
            g.para.align = Qt::AlignJustify;
            break;
        case Kw::Li:
            g.para.left = clampIndent(param.value_or(0));
            break;
        case Kw::Ri:
            g.para.right = clampIndent(param.value_or(0));
            break;
        case Kw::Fi:
            g.para.first = clampIndent(param.value_or(0));
            break;
        case Kw::Line:
            character(0x2028);
            break;
        case Kw::Tab:
        case Kw::Cell:
            character(u'\t');
            break;
        // \plain resets the character format but keeps the link, so text inside a link's result
        // stays linked.
        case Kw::Plain: {
            const int href = g.chr.href;
            g.chr = CharState{};
            g.chr.href = href;
            break;
        }
        case Kw::B:
            g.chr.bold = value != 0;
            break;
        case Kw::I:
            g.chr.italic = value != 0;
            break;
        case Kw::Ul:
            g.chr.underline = value != 0;
            break;
        case Kw::UlNone:
            g.chr.underline = false;
            break;
        case Kw::F:
            if (g.dest == Dest::FontTable) {
                fontNumber_ = param.value_or(0);
                fontName_.clear();
            } else {
                g.chr.font = param.value_or(0);
            }
            break;
        case Kw::Fs:
            // Clamped to 2..3276 half-points, that is 1 to 1638 points.
            g.chr.halfPoints = std::clamp(param.value_or(24), 2, 3276);
            break;
        case Kw::Cf:
            g.chr.colour = param.value_or(0);
            break;
        case Kw::V:
            g.chr.hidden = value != 0;
            break;
        case Kw::Symbol:
            if (const char16_t u = symbolOf(name)) character(u);
            break;
        case Kw::Pict:
            // A picture is read only in body text or in a shape's "pib" value, and never when
            // hidden.
            if ((g.dest != Dest::Text && g.dest != Dest::ShapePicture) || g.chr.hidden) {
                skipGroup();
                break;
            }
            // picture_ is one shared slot: a new \pict starts it afresh, and the group that read
            // it decodes it when that group closes.
            picture_ = Picture{};
            if (g.dest == Dest::ShapePicture) picture_.shape = g.shape;
            g.dest = Dest::Picture;
            g.ownsPicture = true;
            break;
        case Kw::PngBlip:
            picture_.kind = PictureKind::Png;
            break;
        case Kw::JpegBlip:
            picture_.kind = PictureKind::Jpeg;
            break;
        case Kw::DibBitmap:
            picture_.kind = PictureKind::Dib;
            break;
        case Kw::OtherPicture:
            picture_.kind = PictureKind::Other;
            break;
        case Kw::PicW:
            picture_.picw = value;
            break;
        case Kw::PicH:
            picture_.pich = value;
            break;
        case Kw::PicWGoal:
            picture_.goalw = value;
            break;
        case Kw::PicHGoal:
            picture_.goalh = value;
            break;
        case Kw::PicScaleX:
            picture_.scalex = value;
            break;
        case Kw::PicScaleY:
            picture_.scaley = value;
            break;
        // The field's index is stored in the group, so the \fldinst and \fldrslt groups inside
        // inherit it.
        case Kw::Field:
            fields_.emplace_back();
            g.field = int(fields_.size() - 1);
            break;
        case Kw::FldInst:
            if (g.dest != Dest::Text || g.field < 0)
                skipGroup();
            else
                g.dest = Dest::FieldInstruction;
            break;
        case Kw::FldRslt:
            // A \fldrslt met inside the instruction text is skipped.
            if (g.dest == Dest::FieldInstruction) {
                skipGroup();
            } else if (g.field >= 0) {
                // When the instruction names a hyperlink target, the result's group and its
                // children carry the link, and their text becomes the anchor.
                const QString target = hyperlinkTarget(fields_[size_t(g.field)]);
                if (!target.isEmpty()) {
                    hrefs_.append(target);
                    g.chr.href = int(hrefs_.size() - 1);
                }
            }
            break;
        case Kw::Object:
            // An object's data is dropped; its \result switches back to text, so the result shows.
            if (g.dest == Dest::Text) g.dest = Dest::Suppressed;
            break;
        case Kw::Result:
            if (g.dest == Dest::Suppressed) g.dest = Dest::Text;
            break;
        // A shape's own content is suppressed. Only its "pib" picture or, failing that, its
        // \shprslt result reaches the text.
        case Kw::Shp:
            if (g.dest != Dest::Text) break;
            g.dest = Dest::Suppressed;
            shapes_.emplace_back();
            g.shape = int(shapes_.size() - 1);
            break;
        case Kw::ShpInst:
            if (g.shape < 0) skipGroup();
            break;
        case Kw::ShpLeft:
        case Kw::ShpTop:
        case Kw::ShpRight:
        case Kw::ShpBottom:
            if (g.shape >= 0) {
                Shape& s = shapes_[size_t(g.shape)];
                (kw == Kw::ShpLeft    ? s.left
                 : kw == Kw::ShpTop   ? s.top
                 : kw == Kw::ShpRight ? s.right
                                      : s.bottom) = param.value_or(0);
            }
            break;
        case Kw::Sn:
            // A property name is read only directly in a shape's suppressed group. It is cleared
            // first, so each \sn starts afresh.
            if (g.shape < 0 || g.dest != Dest::Suppressed) {
                skipGroup();
                break;
            }
            shapes_[size_t(g.shape)].propertyName.clear();
            g.dest = Dest::ShapeName;
            break;
        case Kw::Sv:
            // Of a shape's values only its picture ("pib") is shown; the fill picture and the rest
            // are not.
            if (g.shape < 0 || g.dest != Dest::Suppressed ||
                shapes_[size_t(g.shape)].propertyName.trimmed() != QLatin1String("pib") ||
                shapes_[size_t(g.shape)].pictureTaken)
                skipGroup();
            else
                g.dest = Dest::ShapePicture;
            break;
        case Kw::ShpRslt:
            // The result is what older readers show instead of the shape: taken only when the
            // shape gave no picture of its own.
            if (g.dest != Dest::Suppressed) break;
            if (g.shape >= 0 && shapes_[size_t(g.shape)].pictureTaken)
                skipGroup();
            else
                g.dest = Dest::Text;
            break;
        case Kw::ShpPict:
            break;
        }
    }

    void finishPicture() {
        // Takes the picture out of the shared slot, leaving it empty for the next \pict.
        Picture pic = std::exchange(picture_, Picture{});
        // Kinds the reader does not decode (none named, or Other) leave no run.
        if (pic.kind == PictureKind::None || pic.kind == PictureKind::Other) return;
        // Once the budget is reached, later pictures are dropped. The check comes before decoding,
        // so the picture that crosses the budget is still kept.
        if (pixelsUsed_ >= PictureBudget) return;
        QImage image = decodePicture(pic.kind, pic.data);
        if (image.isNull()) return;
        // Counted in decoded pixels: a 2000×1500 picture uses 3,000,000.
        pixelsUsed_ += qint64(image.width()) * image.height();
        // Shown at the goal size (twips) times the scale; without a goal, at its own size.
        const auto shown = [](int goal, int pixels, int scale) {
            // At 15 twips to a pixel, a goal of 1440 twips at scale 50 shows 1440·50/100/15 = 48
            // pixels. With no goal, a 200-pixel picture counts as 3000 twips and shows at 200.
            const double twips = goal > 0 ? goal : pixels * 15.0;
            const double s = scale > 0 ? scale : 100;
            return std::clamp(twips * s / 100.0 / 15.0, 1.0, MaxShownPixels);
        };
        // A shape's picture fills the shape's frame, whose twips are rounded from other units:
        // shown in whole pixels.
        if (pic.shape >= 0) {
            Shape& shape = shapes_[size_t(pic.shape)];
            shape.pictureTaken = true;
            // Computed in 64 bits, so a frame with extreme coordinates cannot overflow.
            const qint64 w = qint64(shape.right) - shape.left, h = qint64(shape.bottom) - shape.top;
            // For example, a frame 1000 twips wide is 66.67 pixels. It rounds to 67 and is stored
            // as 1005 twips, which shows at 67 pixels.
            if (pic.goalw <= 0 && w > 0)
                pic.goalw = int(std::min<qint64>(qRound64(w / 15.0) * 15, MaxParameter));
            if (pic.goalh <= 0 && h > 0)
                pic.goalh = int(std::min<qint64>(qRound64(h / 15.0) * 15, MaxParameter));
        }
        // The picture takes the format in force in its group, links included, and always gets a
        // run of its own.
        Run run;
        run.key = state().chr;
        run.picture = std::move(image);
        run.shown = QSizeF(shown(pic.goalw, run.picture.width(), pic.scalex),
                           shown(pic.goalh, run.picture.height(), pic.scaley));
        runs().push_back(std::move(run));
    }

    QTextCharFormat format(const CharState& c) const {
        QTextCharFormat f;
        // A font number with no entry falls back to the default font. When that has no name
        // either, no family is set.
        QString family = fonts_.value(c.font < 0 ? deff_ : c.font);
        if (family.isEmpty()) family = fonts_.value(deff_);
        if (!family.isEmpty()) f.setFontFamilies({family});
        f.setFontPointSize(c.halfPoints / 2.0);
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        // Index 0, indices past the table and entries never set all leave the foreground unset.
        if (c.colour > 0 && size_t(c.colour) < colours_.size() && colours_[size_t(c.colour)])
            f.setForeground(QColor(*colours_[size_t(c.colour)]));
        if (c.href >= 0) {
            f.setAnchor(true);
            f.setAnchorHref(hrefs_[c.href]);
        }
        return f;
    }

    const char* p_;
    const char* end_;
    std::vector<Group> stack_;
    int skipDepth_ = 0;
    int skipChars_ = 0;
    bool star_ = false;
    bool done_ = false;
    int deff_ = 0;
    int ansiCodePage_ = 1252;
    QHash<int, int> fontCodePages_; // of the fonts that name one
    int leadByte_ = -1;             // the first byte of a character of a double-byte code page
    QHash<int, QString> fonts_;
    int fontNumber_ = 0;
    QString fontName_;
    std::vector<std::optional<QRgb>> colours_; // \cf0 is always "automatic"
    bool colourSet_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
    std::vector<QString> fields_;
    std::vector<Shape> shapes_;
    QStringList hrefs_;
    Picture picture_;
    qint64 pixelsUsed_ = 0;
    std::vector<Paragraph> paragraphs_;
    Paragraph current_;
};

// Replaces the document's content with the paragraphs read, as one edit block.
void Reader::build(QTextDocument& doc) const {
    // Undo is switched off during the build, so the loaded content leaves nothing to undo; it is
    // then restored as it was.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    int pictures = 0;
    for (size_t i = 0; i < paragraphs_.size(); ++i) {
        const Paragraph& para = paragraphs_[i];
        QTextBlockFormat bf;
        bf.setAlignment(para.para.align);
        bf.setLeftMargin(para.para.left / 15.0);
        bf.setRightMargin(para.para.right / 15.0);
        bf.setTextIndent(para.para.first / 15.0);
        const QTextCharFormat mark = format(para.mark);
        // The first paragraph reuses the block that a cleared document already has; each later one
        // inserts a new block.
        if (i == 0) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(mark);
        } else {
            cursor.insertBlock(bf, mark);
        }
        for (const Run& run : para.runs) {
            if (run.picture.isNull()) {
                // Composed, as all text that comes in: word processors may write accents apart.
                cursor.insertText(toNfc(run.text), format(run.key));
                continue;
            }
            // Pictures are stored as document resources under names numbered from 1, and the image
            // formats refer to them by name.
            const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), run.picture);
            QTextImageFormat f;
            f.merge(format(run.key));
            f.setName(name);
            f.setWidth(run.shown.width());
            f.setHeight(run.shown.height());
            cursor.insertImage(f);
        }
    }
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

} // namespace

// Refuses bytes that do not start with "{\rtf", leaving the document untouched. Anything that does
// start that way is read, however malformed, and replaces the document's content.
bool read(const QByteArray& bytes, QTextDocument& document) {
    if (!bytes.startsWith("{\\rtf")) return false;
    Reader reader(bytes);
    reader.run();
    reader.build(document);
    return true;
}

// Reads the file, then its rich text. Either failure is logged and returns false, with the
// document untouched.
bool load(const QString& path, QTextDocument& document) {
    // A pipe, a device or a file larger than any document is not read.
    const UserFileRead file = readUserFile(path);
    if (!file.ok()) {
        qCWarning(lcRichText) << "not a readable document file:" << path;
        return false;
    }
    if (!read(file.bytes, document)) {
        qCWarning(lcRichText) << "not rich text:" << path;
        return false;
    }
    return true;
}

} // namespace rtf
