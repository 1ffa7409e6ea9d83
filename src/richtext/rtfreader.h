#pragma once
// The rich-text reader: the state it keeps while it goes through a file once, token by token.
#include "richtext/rtfgroupstack.h"
#include "richtext/rtfpipe.h"
#include "richtext/rtfreadmodel.h"
#include "richtext/rtfsyntax.h"

#include <QByteArray>
#include <array>
#include <optional>
#include <vector>

namespace rtf {

constexpr int MaxParameter = 1'000'000'000; // numbers saturate here
constexpr int MaxIndent = 31680;            // 22 inches, in twips
constexpr int MaxRunLength = 1 << 30;       // a longer stretch of text goes on in a run of its own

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

struct Group {
    Dest dest = Dest::Text;
    CharState chr;
    ParaState para;
    int uc = 1;
    int field = -1;
    int shape = -1;
    int note = 0; // the note whose text this is, 0 for the document's own
    bool ownsPicture = false;
    bool ownsNote = false;
    bool ownsBox = false; // the group holds a text box's text
    // A group's own copy of its parent's state: the picture or note that the parent opened is
    // the parent's to finish.
    Group fresh() const {
        Group g = *this;
        g.ownsPicture = g.ownsNote = g.ownsBox = false;
        return g;
    }
};

// A drawing shape: its frame in twips, its property being read, and whether its picture was taken.
struct Shape {
    int left = 0, top = 0, right = 0, bottom = 0;
    QString propertyName;
    bool pictureTaken = false;
    bool textTaken = false; // its text box's text, which its older form holds again
};

struct Picture {
    PendingPicture pending;
    int pendingNibble = -1;
    int shape = -1;
};

class Reader {
public:
    // availableMemory: the bytes that what the document builds may take, -1 when unknown.
    Reader(const QByteArray& in, qint64 availableMemory)
        : p_(in.constData()), end_(in.constData() + in.size()), fileBytes_(in.size()),
          available_(availableMemory) {
        recentKeys_.fill(-1);
        keyOf(CharState{}); // formatting 0, that of a paragraph not yet ended
        // Room for what the file can hold, so that the text and the runs are never copied as
        // they grow: memory that is not written to is not taken.
        read_.text.reserve(in.size());
        read_.runs.reserve(size_t(in.size() / 8));
        read_.paragraphs.reserve(size_t(in.size() / 32));
    }

    // Told how far the reading has come as it goes, and stopped when it says so.
    void watch(const Progress& progress) { progress_ = &progress; }
    void run();
    // Why the reading stopped before the end: the document holds more than it may.
    Refusal refusal() const { return refusal_; }
    // The document's paragraphs handed to the pipe as they are read, a part of some thousand runs
    // at a time, up to the first that waits for the whole file: one with a picture (pictures are
    // decoded all together) or a note's number (its label may yet change), or any once the fonts
    // change after the first part.
    void handOver(ReadPipe& pipe) { pipe_ = &pipe; }

    // What was read, the notes' paragraphs after the document's own.
    ReadDocument result() && {
        pipe_ = nullptr;
        for (const Paragraph& p : notes_)
            keep(p);
        notes_.clear();
        read_.text.squeeze();
        return std::move(read_);
    }

private:
    Group& state() { return stack_.top(); }

    // The braces: a group opens with its parent's state, and gives it back as it closes.
    void openGroup();
    void closeGroup();

    // Skips the rest of the current group (its opening brace already read).
    void skipGroup();
    void reportProgress();

    // One token of a skipped group: only braces and binary data matter.
    void skipOne();

    // Reads a control word's letters and number after the backslash.
    void readWord(QByteArrayView& name, std::optional<int>& param);
    // Skips \bin data, keeping it when into is given.
    void skipBinary(int count, QByteArray* into);
    // A control word or a control symbol (a backslash and one character that is not a letter).
    void control();
    void symbol(char c);
    // What stands between control words and braces: text, or a picture's hexadecimal data.
    void plainText();

    // Most of a document: a stretch of letters, digits and spaces, each one byte that stands for
    // itself in every code page but the Symbol font's, taken into the run at once.
    void plainLetters();

    // A character of the text, going where the current destination wants it.
    void character(char16_t u);

    // The font of the text here.
    int font() {
        return state().dest == Dest::FontTable ? fontNumber_
               : state().chr.font < 0          ? read_.deff
                                               : state().chr.font;
    }

    // The code page of the text here: that of its font, else the document's.
    int codePage() {
        const int page = fontCodePages_.value(font(), 0);
        return page != 0 ? page : ansiCodePage_;
    }

    // Whether the text here is in the Symbol font, whose bytes stand for its own characters.
    bool inSymbolFont() { return state().dest == Dest::Text && read_.symbolFonts.contains(font()); }

    // A byte of text in its code page; a double-byte page writes most characters in two bytes,
    // the second of them often as a plain character. The Symbol font's bytes are its characters.
    void textByte(uchar b);

    // The paragraph being read where a group's text goes: the document's, or its note's.
    Paragraph& paragraph(const Group& g) { return g.note > 0 ? noteCurrent_ : current_; }
    // The same, where more may go: a paragraph is laid out whole to show any of it, and the time
    // that takes grows faster than its length and runs, so one that holds as much as may be
    // shown goes on as a paragraph of its own.
    Paragraph& roomIn(const Group& g) {
        const Paragraph& p = paragraph(g);
        if (p.length >= MaxParagraphLength || p.runs.size() >= size_t(MaxParagraphRuns)) endParagraph(g);
        return paragraph(g);
    }

    // The number of a formatting among the document's: neighbouring runs mostly share one, and
    // a paragraph goes back and forth between a few (plain, bold, a colour): those are kept in a
    // small table by a quick hash, and checked whole before one is taken from it.
    int keyOf(const CharState& c) {
        if (lastKey_ >= 0 && read_.keys[size_t(lastKey_)] == c) return lastKey_;
        int& recent = recentKeys_[quickHash(c) % recentKeys_.size()];
        if (recent >= 0 && read_.keys[size_t(recent)] == c) return lastKey_ = recent;
        auto it = keyIndex_.constFind(c);
        if (it == keyIndex_.cend()) {
            it = keyIndex_.insert(c, int(read_.keys.size()));
            read_.keys.push_back(c);
        }
        return lastKey_ = recent = *it;
    }
    static quint32 quickHash(const CharState& c) {
        const quint32 flags = quint32(c.bold) | quint32(c.italic) << 1 | quint32(c.underline) << 2 |
                              quint32(c.struck) << 3 | quint32(c.hidden) << 4 | quint32(c.vertical) << 5 |
                              quint32(c.capitals) << 7;
        quint32 h = quint32(c.font) * 0x9E3779B1u ^ quint32(c.halfPoints) * 0x85EBCA77u ^
                    flags * 0xC2B2AE3Du ^ quint32(c.colour) * 0x27D4EB2Fu ^ quint32(c.href) * 0x165667B1u ^
                    quint32(c.note) * 0xD3A2646Cu;
        return h ^ h >> 15;
    }
    // Text at the end of the runs: of the last run when it has the same formatting and its text
    // ends where this starts, else of a new one.
    template <class Text> void addText(Paragraph& p, const CharState& c, Text text) {
        std::vector<Run>& runs = p.runs;
        const int key = keyOf(c);
        const qsizetype at = read_.text.size();
        if (runs.empty() || runs.back().isPicture() || runs.back().key != key ||
            runs.back().start + runs.back().length != at || runs.back().length > MaxRunLength)
            runs.push_back(Run{at, 0, key});
        read_.text.append(text);
        runs.back().length += int(read_.text.size() - at);
        p.length += read_.text.size() - at;
    }
    // A run (of text or a picture) at the end of a paragraph.
    void add(Paragraph& p, const Run& run) {
        p.runs.push_back(run);
        p.length += std::max(run.length, 1);
    }

    // What the document holds is counted as it is read; reading stops at the first thing too many.
    void refuse(Refusal why) {
        if (refusal_ == Refusal::None) refusal_ = why;
        done_ = true;
    }
    // After a paragraph or a note is added: what its paragraphs and notes take beside its text,
    // within what a file of its size may take (a document of empty paragraphs or notes takes
    // many times the memory of one of text, and building it as many times as long), and the
    // whole within the memory free.
    void counted() {
        const qint64 paragraphs = qint64(read_.paragraphs.size() + notes_.size());
        const qint64 notes = notesRead_;
        const qint64 structure = paragraphs * ParagraphMemory + notes * NoteMemory;
        if (structure > std::max(StructureFloor, fileBytes_ * StructurePerFileByte))
            refuse(paragraphs * ParagraphMemory >= notes * NoteMemory ? Refusal::Paragraphs : Refusal::Notes);
        else if (available_ >= 0 &&
                 fileBytes_ * MemoryPerFileByte + structure + picturePixels_ * PictureMemoryPerPixel >
                     available_)
            refuse(Refusal::Memory);
    }
    // A run of its own with this text.
    Run textRun(const CharState& c, const QString& text) {
        Run run{read_.text.size(), int(text.size()), keyOf(c)};
        read_.text.append(text);
        return run;
    }
    // A paragraph read becomes the document's; the notes' are kept apart until the end.
    void keep(const Paragraph& p) {
        read_.paragraphs.push_back(
            ReadParagraph{p.para, p.mark, p.note, p.endnote, read_.runs.size(), p.runs.size()});
        read_.runs.insert(read_.runs.end(), p.runs.begin(), p.runs.end());
        if (pipe_ && read_.runs.size() - handedRuns_ >= ReadPipe::PartRuns) handOverPart();
    }
    void handOverPart();
    // Ready for the next paragraph, keeping the room its runs took.
    static void clear(Paragraph& p) {
        p.runs.clear();
        p.length = 0;
        p.lineBreaks = 0;
        p.para = ParaState{};
        p.mark = 0;
        p.note = 0;
        p.endnote = false;
    }

    // A paragraph ends, of the document or of a note; the file ends.
    void paragraphEnd();
    void endParagraph(const Group& g);
    void finish();

    // A note's number as text in the current paragraph: at its anchor, or where its text starts.
    void noteNumber(int number, const QString& label);

    // A note's text starts: it is read into paragraphs of its own, and its number is shown raised
    // where it is anchored, unless the file has put it there already.
    void startNote();

    // A note's text has ended: its last paragraph is kept, and its number put at its start when
    // the file left it out.
    void finishNote(const Group& g);
    // A note's label, and its number shown so wherever the file has put it so far.
    QString labelOf(int number) const {
        return number > 0 && size_t(number) <= read_.noteLabels.size() ? read_.noteLabels[size_t(number - 1)]
                                                                       : QString::number(number);
    }
    void relabel(int number, std::vector<Run>& runs);
    // The note being read is an endnote: numbered among the endnotes.
    void becomeEndnote(int number);

    // A text box's text starts, or has ended: its paragraphs stand where the box is anchored.
    void startBox(Shape& shape);
    void finishBox(const Group& g);

    static int clampIndent(int twips) { return std::clamp(twips, -MaxIndent, MaxIndent); }

    void word(Kw kw, QByteArrayView name, std::optional<int> param);

    // A picture's data has ended: kept to be decoded with the document's other pictures.
    void finishPicture(const Group& g);

    const char* p_;
    const char* end_;
    qint64 fileBytes_ = 0;
    qint64 available_ = -1;
    Refusal refusal_ = Refusal::None;
    GroupStack<Group> stack_;
    int skipDepth_ = 0;
    int skipChars_ = 0;
    bool star_ = false;
    bool done_ = false;
    const Progress* progress_ = nullptr;
    const char* nextReport_ = nullptr; // reported when the reading gets there
    int ansiCodePage_ = 1252;
    QHash<int, int> fontCodePages_; // of the fonts that name one
    int leadByte_ = -1;             // the first byte of a character of a double-byte code page
    int fontNumber_ = 0;
    QString fontName_;
    bool colourSet_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
    std::vector<QString> fields_;
    std::vector<Shape> shapes_;
    Picture picture_;
    bool pictureOpen_ = false;
    int notesRead_ = 0;
    int footnotesRead_ = 0, endnotesRead_ = 0;
    int anchorPending_ = 0; // a note number the file put in the text for the note to come
    int noteOpen_ = 0;      // the note being read
    size_t noteStart_ = 0;  // its first paragraph among the notes'
    bool noteEndnote_ = false;
    Paragraph noteCurrent_;
    std::vector<Paragraph> notes_;
    Paragraph current_;
    int marksInARow_ = 0;      // combining marks just read, one after another
    qint64 linesHeight_ = 0;   // of the lines paragraph ends and line breaks start, as reckoned
    qint64 picturePixels_ = 0; // of the pictures as they will be kept
    ReadDocument read_;
    QHash<CharState, int> keyIndex_;
    int lastKey_ = -1;
    std::array<int, 64> recentKeys_{}; // keys by their quick hash, -1 where none
    ReadPipe* pipe_ = nullptr;
    size_t handed_ = 0;     // paragraphs
    size_t handedRuns_ = 0; // runs read when they were handed
    size_t handedKeys_ = 0, handedColours_ = 0;
    qsizetype handedHrefs_ = 0, handedFonts_ = -1; // -1: the fonts not yet handed
    int handedDeff_ = 0;
};

// Reads the file's bytes on a thread of its own while this one builds the empty document of what
// was read so far; the document is left empty when the file is refused.
Refusal readWhileBuilding(QByteArray bytes, qint64 availableMemory, QTextDocument& document,
                          const Progress& progress);

} // namespace rtf
