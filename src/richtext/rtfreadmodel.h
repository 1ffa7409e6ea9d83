#pragma once
// What the rich-text reader takes from a file, before it becomes a document: paragraphs of runs,
// the notes' paragraphs, the pictures still encoded, and the tables the runs refer to.
#include "richtext/richtext.h"
#include "richtext/rtfpictures.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextDocument;

namespace rtf {

enum class Vertical : quint8 { Normal, Raised, Lowered };
enum class Capitals : quint8 { AsTyped, All, Small };

struct CharState {
    int font = -1; // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool struck = false;
    bool hidden = false;
    Vertical vertical = Vertical::Normal;
    Capitals capitals = Capitals::AsTyped;
    int colour = 0;
    int href = -1;
    int note = 0; // the number of a note: the text is that number, at its anchor or its text's start
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    bool operator==(const ParaState&) const = default;
};

inline size_t qHash(const CharState& c, size_t seed = 0) {
    return qHashMulti(seed, c.font, c.halfPoints, c.bold, c.italic, c.underline, c.struck, int(c.vertical),
                      int(c.capitals), c.colour, c.href, c.note);
}

inline size_t qHash(const ParaState& p, size_t seed = 0) {
    return qHashMulti(seed, int(p.align), p.left, p.right, p.first);
}

// A stretch of text in one formatting, or a picture. Runs are many (Word starts one at every
// revision mark), so each is small: its formatting is a number for one of the document's few, and
// its text lies in the document's one buffer.
struct Run {
    qsizetype start = 0; // its text in the buffer (ReadDocument::text); a picture's index among the pictures
    int length = 0;      // of its text; -1 for a picture
    int key = 0;         // an index into the formattings (ReadDocument::keys)
    bool isPicture() const { return length < 0; }
    static Run picture(int key, size_t index) { return Run{qsizetype(index), -1, key}; }
};

// A paragraph as it is read: its runs of its own, which a note's text may still change.
struct Paragraph {
    ParaState para;
    int mark = 0; // the formatting of its end, an index into the formattings
    std::vector<Run> runs;
    qsizetype length = 0; // of its runs' text, a picture counting as one
    int lineBreaks = 0;
    int note = 0; // the number of the note whose text it is, 0 for the document's own
    bool endnote = false;
};

// A paragraph read: its runs are the document's, from firstRun on.
struct ReadParagraph {
    ParaState para;
    int mark = 0;
    int note = 0;
    bool endnote = false;
    size_t firstRun = 0;
    size_t runCount = 0;
};

// A picture as the file gives it: its encoded data, and how large it is shown.
struct PendingPicture {
    PictureKind kind = PictureKind::None;
    QByteArray data;
    int goalw = 0, goalh = 0; // twips; 0: the picture's own size
    int scalex = 100, scaley = 100;
};

struct ReadDocument {
    int deff = 0;
    QHash<int, QString> fonts;
    QSet<int> symbolFonts;    // fonts whose bytes were read as the characters they draw (Symbol, Wingdings)
    QSet<int> wingdingsFonts; // those of them that are Wingdings
    std::vector<std::optional<QRgb>> colours; // \cf0 is always "automatic"
    QStringList hrefs;
    std::vector<PendingPicture> pictures;
    std::vector<ReadParagraph> paragraphs; // the document's own, then the notes' in their order
    std::vector<Run> runs;                 // all the paragraphs' runs, in their order
    std::vector<CharState> keys;           // the formattings the runs use, each once
    QString text;                          // all the runs' text
    std::vector<QString> noteLabels;       // each note's label, by its number from 1
    NoteNumbering footnotes = NoteNumbering::Arabic;
    NoteNumbering endnotes = NoteNumbering::LowerRoman;
};

// Replaces the document's content with what was read, as one step that can't be undone.
// False when progress said to stop.
bool buildDocument(const ReadDocument& read, QTextDocument& doc, const Progress& progress = {});

} // namespace rtf
