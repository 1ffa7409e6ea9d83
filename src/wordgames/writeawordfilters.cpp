/*
 * Defines the filters of the FILTRE menu and applies one to a word pool, giving the words it
 * selects with their indexes in the pool. Each filter names a test; select runs it on one word and
 * appends the word once per match, so a word can appear several times. filterPool keeps each
 * word's pool index for the caller; filterWords drops it.
 */
#include "wordgames/writeawordfilters.h"
#include "core/textinput.h"

#include <array>

namespace {
// Positions a filter looks at: matches past them are not counted.
constexpr int LetterPositions = 16;
constexpr int AccentPositions = 20;
constexpr int ShortWord = 5;

const QString SmallAccentedVowels = QStringLiteral("áàéèíìóòúù");

// On "casa", j = 4 gives "a" and j = 5 an empty string, so a pair starting at the last letter is
// one character long and never matches.
QString at(const QString& word, int j) { // character j counting from 1; empty past the end
    return j >= 1 && j <= word.size() ? QString(word[j - 1]) : QString();
}

void select(const WordFilter& filter, const QString& w, int position, QList<FilteredWord>& out) {
    switch (filter.test) {
    case WordTest::None:
        out.append({w, position});
        return;
    case WordTest::Cluster:
        // One append per position where the pair begins: with "tr", "trastre" matches at 1 and 5
        // and is appended twice.
        for (int j = 1; j <= LetterPositions; ++j)
            if (at(w, j) + at(w, j + 1) == filter.first) out.append({w, position});
        return;
    case WordTest::TwoLetter:
        // Each position is tested against both letters: with c and s, "cases" matches at 1, 3 and
        // 5 and is appended three times.
        for (int j = 1; j <= LetterPositions; ++j) {
            if (at(w, j) == filter.first) out.append({w, position});
            if (at(w, j) == filter.second) out.append({w, position});
        }
        return;
    // A word with no lower-case accented vowel among its first AccentPositions characters is kept,
    // trimmed by withoutEndSpaces, if then at most ShortWord long: "casa" is kept, "cafè" and
    // "camins" are not.
    case WordTest::Unaccented: {
        bool accented = false;
        for (int j = 1; j <= AccentPositions && j <= w.size(); ++j)
            accented = accented || SmallAccentedVowels.contains(w[j - 1]);
        const QString trimmed = withoutEndSpaces(w);
        if (!accented && trimmed.size() <= ShortWord) out.append({trimmed, position});
        return;
    }
    }
}

// Letters left out are empty, and asStored defaults to false, so the model then follows MOSTRES.
WordFilter item(const char* control, const char* caption, const char* submenu, WordTest test,
                const char* first = "", const char* second = "", bool asStored = false) {
    return {control, QString::fromUtf8(caption), submenu,
            test,    QString::fromUtf8(first),   QString::fromUtf8(second),
            asStored};
}
} // namespace

// A function-local static built once, so references to its entries stay valid; the FILTRE menu
// follows this order.
std::span<const WordFilter> wordFilters() {
    static const std::array<WordFilter, 15> all{
        item("CAPS", "CAP", "", WordTest::None),
        item("SENSESSS", "SENSE ACCENT", "", WordTest::Unaccented),
        item("INICI", "V-B", "LLETRES", WordTest::TwoLetter, "v", "b", true),
        item("MEDI", "C-S", "LLETRES", WordTest::TwoLetter, "c", "s"),
        item("TOT", "Z-C", "LLETRES", WordTest::TwoLetter, "z", "c"),
        item("CQ", "C-Q", "LLETRES", WordTest::TwoLetter, "C", "Q"),
        item("GJ", "G-J", "LLETRES", WordTest::TwoLetter, "j", "g"),
        item("BR", "BR-> BRISA", "MORFEMES", WordTest::Cluster, "br"),
        item("TR", "TR-> TRES", "MORFEMES", WordTest::Cluster, "tr", "", true),
        item("DR", "DR->DRAMA", "MORFEMES", WordTest::Cluster, "dr"),
        item("BL", "BL->BLUSA", "MORFEMES", WordTest::Cluster, "bl"),
        item("PL", "PL->PLUMA", "MORFEMES", WordTest::Cluster, "pl"),
        item("GRASA", "GR->GRASA", "MORFEMES", WordTest::Cluster, "gr"),
        item("CL", "CL->CLARA", "MORFEMES", WordTest::Cluster, "cl"),
        item("GR", "CR->CRAN", "MORFEMES", WordTest::Cluster, "cr", "", true),
    };
    return all;
}

// Linear search by control name; an unknown name gives nullptr.
const WordFilter* wordFilter(const QString& control) {
    for (const WordFilter& f : wordFilters())
        if (control == QLatin1String(f.control)) return &f;
    return nullptr;
}

// Each entry's position is the word's index in pool, repeated once per match.
QList<FilteredWord> filterPool(const WordFilter& filter, const QStringList& pool) {
    QList<FilteredWord> out;
    for (int i = 0; i < pool.size(); ++i)
        select(filter, pool[i], i, out);
    return out;
}

QStringList filterWords(const WordFilter& filter, const QStringList& pool) {
    QStringList out;
    for (const FilteredWord& w : filterPool(filter, pool))
        out << w.word;
    return out;
}
