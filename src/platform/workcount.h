#pragma once
#include <QtGlobal>

// Counts of costly work, which the tests read to judge that a job does only the work it should (a
// test never judges by the clock: the sanitizers and a busy machine slow everything). Only the
// test build counts; in the shipped program each count is nothing at all.
namespace workcount {
enum class Work {
    QtComposedChars,       // characters handed to Qt's own composing (NFC)
    LongestQtComposedRun,  // the longest text handed to it at once
    CharactersRecomposed,  // characters a text box put in place of what came in, composed
    UserFileBytesRead,     // bytes read from the user's files
    PicturesDecoded,       // pictures decoded from a file's bytes
    PictureBytesDecoded,   // bytes of those pictures handed to the decoder
    PictureRowsDecoded,    // rows of those pictures the decoder made
    SelectionPicturesMade, // a selection's pictures made into the form other programs paste
    SelectionTextMade,     // a selection's markup, text or ODF made for a paste (ours or another's)
    SetBytesHashed,        // bytes of files hashed to judge a set's record
    DigitGroupProducts,    // products of two groups of digits in multiplying exact amounts
    PastesAside,           // pastes made on a thread of their own and put in in steps
    LargestCopyAtOnce,     // the most characters of a selection copied at once on the window's thread
    Count
};

#ifdef TAUDRIN_TEST_SEAMS
void add(Work work, qint64 amount = 1);
// Keeps the largest amount seen.
void atLeast(Work work, qint64 amount);
qint64 value(Work work);
void reset();
#else
inline void add(Work, qint64 = 1) {}
inline void atLeast(Work, qint64) {}
#endif
} // namespace workcount
