#pragma once
#include <QByteArray>
#include <QString>
#include <QTextFormat>
#include <algorithm>
#include <functional>

class QTextDocument;

// Word-processor documents as rich text (RTF), read and written by our own code.
//
// What is kept: paragraphs with their alignment and indents, runs with font, size (to the half
// point), bold, italic, underline, struck-out, raised or lowered, capitals and colour, tabs, line
// breaks, pictures at their shown size (a JPEG photo as its own bytes while it is unchanged),
// links, footnotes and endnotes, and the text of text boxes as paragraphs where they are anchored.
// The background of the text area belongs to the editor, so it is neither written nor read.
namespace rtf {

// Footnotes and endnotes in the document: each note's number, raised, where it is anchored, and
// its text as paragraphs at the end of the document that start with its number. These properties
// of their formats tell a save to write them as notes again.
enum NoteProperty : int {
    NoteAnchor = QTextFormat::UserProperty + 0x5254, // characters: the number of the note anchored here
    NoteMark,      // characters: the note's own number at the start of its text
    NoteParagraph, // paragraphs: the number of the note they are the text of
    NoteIsEndnote, // paragraphs: true for an endnote's
    NoteLabel,     // characters: how the note's number shows ("1", "i"), at its anchor and its text
    NoteStyle,     // paragraphs: how notes of their kind are numbered, a NoteNumbering
};

// The font family a run was given in its file, where it shows in the document's font: a document
// shows at most MaxShownFamilies families (each costs the window a search of the system's fonts
// the first time it shows), the runs in the next MaxKeptFamilies show in the default one and keep
// the name here for a save; those in any further family take the default one (each family kept
// takes a format of its own, about 900 bytes). Set also beside a shown family, so that formats of
// different families are told apart at once (Qt looks a format up among all those of the same
// other properties otherwise, which takes the square of their number).
constexpr int FamilyName = QTextFormat::UserProperty + 0x5260;
constexpr int MaxShownFamilies = 100;
constexpr int MaxKeptFamilies = 2000;

// Footnotes and endnotes are numbered apart, each in a style of their own: by default footnotes
// 1, 2, 3 and endnotes i, ii, iii.
enum class NoteNumbering : int { Arabic, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };
// The label of the nth note (from 1) of a kind numbered so.
QString noteLabel(NoteNumbering numbering, int n);

// After an edit that put `added` characters at `position`: paragraphs it made after the end of
// the last note's text are the document's own, with the paragraph and letter format of the body's
// last paragraph (a new paragraph elsewhere takes the format of the one it was split from). A
// paragraph split in the middle stays in its note.
void keepNewParagraphsOutOfNotes(QTextDocument& document, int position, int added);

// Why a document was not opened. The reader counts what the document builds as it goes, and
// stops before it builds more than the window can show in time or the memory free can hold.
enum class Refusal : quint8 {
    None,
    Unreadable, // not a file that can be read, or not rich text
    Memory,     // what it builds would not fit in the memory free
    Paragraphs, // too many paragraphs for its size
    Notes,      // too many notes for its size
    Lines,      // taller, laid out, than the text area can show
    Cancelled,  // stopped by its caller (its Progress said no) before the end
};
// The outcome of a read: true when the document was replaced.
struct Outcome {
    Refusal refusal = Refusal::None;
    explicit operator bool() const { return refusal == Refusal::None; }
};
// What the user is told, in Catalan; empty for Unreadable, which the "Error" box says.
QString refusalText(Refusal refusal);

// What one paragraph shows. A paragraph is laid out whole to show any of it, in a time that grows
// with its characters (about 1 µs each), faster with its runs (changes of format: 5,000 take
// 0.13 s, 10,000 0.4 s, 20,000 1.6 s) and its lines (about 20 µs each, where a paragraph of its
// own costs 3 µs). One that holds more than these goes on as a paragraph of its own (after its
// last space, where there is one; the line break past MaxLineBreaks ends it), so that laying out
// one stays within about a fifth of a second.
constexpr qsizetype MaxParagraphLength = 200'000;
constexpr qsizetype MaxParagraphRuns = 6'000;
constexpr int MaxLineBreaks = 5'000;
// A letter is drawn with all its combining marks at every paint, and laying out a mark takes
// about as long as MarkWeight letters: a letter keeps its first MaxMarksOnALetter marks (no
// language uses more than a few; a text of a letter with thousands is made to stop programs).
constexpr int MaxMarksOnALetter = 100;
constexpr int MarkWeight = 16;
// Qt's text area lays a document out in steps while its height stays below 2 to the 23rd pixels;
// past it, the steps never end and the window is held for good (Qt 6.4, lines of 109 pixels:
// 76,900 of them, 8,382,108 pixels, laid out; 76,970, 8,389,738 pixels, never). The height is the
// document's as laid out, wrapped lines and all: measureShownHeight (shownheight.h) measures it.
constexpr qint64 TextAreaHeightLimit = 8'388'608;
// A document opened or pasted into stays below this, so that typing and a slightly narrower text
// area have room (a line of letters of 96 points takes about 150 pixels).
constexpr qint64 MaxShownHeight = 8'000'000;
// Typing stops here, a thousand such lines short of Qt's limit.
constexpr qint64 MaxTypedHeight = TextAreaHeightLimit - 150'000;
// Before a document is built, the reader counts the lines that paragraph ends and line breaks
// start, each at least lineHeight tall, and refuses one whose lines alone pass MaxShownHeight.
// Qt's lines measured 1.125 times their letters' size or more (96 dots an inch, so 3/4 of a pixel
// a half point) in Liberation Mono, Sans and Serif, Comic Neue and DejaVu Sans at 8 to 96
// points: a document refused so would be refused once laid out as well, only later.
constexpr qint64 lineHeight(int halfPoints) {
    return qint64(std::max(halfPoints, 0)) * 3 / 4;
}
// Memory a document takes, as measured once laid out: MemoryPerFileByte for each file byte, and
// beyond that for each paragraph, and each note beyond its paragraph.
constexpr qint64 ParagraphMemory = 600;
// And for each pixel of its pictures as kept (at most MaxPicturePixels a picture and
// PictureBudget in all): the picture, and the decoder's own copy while it scales a photo down
// (a 40-megapixel photo kept at 16 million pixels took 154 MiB at its peak).
constexpr qint64 PictureMemoryPerPixel = 10;
constexpr qint64 NoteMemory = 2700;
// What a document's paragraphs and notes may take: StructurePerFileByte for each file byte (what
// the writer writes for an empty paragraph takes less), at least StructureFloor: a list of
// 100,000 lines fits, 2 MB of empty notes or of paragraph ends do not.
constexpr qint64 StructurePerFileByte = 32;
constexpr qint64 StructureFloor = 64 * 1024 * 1024;

// Told now and then how far a read has come, in thousandths (reading the file, then building the
// document), from the thread that reads; a false answer stops the read soon, refused as Cancelled.
// A read stopped while it builds leaves the document part built: read into a document of its own.
using Progress = std::function<bool(int permille)>;

// Replaces the document's content with the rich text in bytes. Bytes that are not rich text
// (not starting with "{\rtf") are refused as Unreadable and leave the document untouched, as
// does a document that holds more than it may or, when availableMemory is given (bytes, -1 when
// unknown), that would not fit in it; anything else is read as far as it makes sense.
Outcome read(const QByteArray& bytes, QTextDocument& document, qint64 availableMemory = -1,
             const Progress& progress = {});

// The document as rich text, code page 1252 with Unicode escapes for the rest. Runs without a font
// or size of their own take the document's default font.
QByteArray write(const QTextDocument& document);

// The file forms of the two: refused when the file can't be read, isn't rich text or holds more
// than it may (the document is then untouched), false when it can't be written (the old file is
// then kept as it was).
Outcome load(const QString& path, QTextDocument& document, const Progress& progress = {});

// A document takes in memory many times its file's size (its text, formats and layout): a file
// whose document would take more than the memory available is refused before it is read.
constexpr qint64 MemoryPerFileByte = 16;
bool fitsInMemory(qint64 fileSize, qint64 availableMemory);
bool save(const QString& path, const QTextDocument& document);

} // namespace rtf
