#pragma once
#include <QByteArray>
#include <QString>
#include <QTextFormat>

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

// Replaces the document's content with the rich text in bytes. Bytes that are not rich text
// (not starting with "{\rtf") give false and leave the document untouched; anything else is read
// as far as it makes sense, without failing.
bool read(const QByteArray& bytes, QTextDocument& document);

// The document as rich text, code page 1252 with Unicode escapes for the rest. Runs without a font
// or size of their own take the document's default font.
QByteArray write(const QTextDocument& document);

// The file forms of the two: false when the file can't be read or isn't rich text (the document
// is then untouched), or when it can't be written (the old file is then kept as it was).
bool load(const QString& path, QTextDocument& document);

// A document takes in memory many times its file's size (its text, formats and layout): a file
// whose document would take more than the memory available is refused before it is read.
constexpr qint64 MemoryPerFileByte = 16;
bool fitsInMemory(qint64 fileSize, qint64 availableMemory);
bool save(const QString& path, const QTextDocument& document);

} // namespace rtf
