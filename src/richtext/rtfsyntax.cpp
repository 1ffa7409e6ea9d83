/*
 * Maps the file's vocabulary to what the reader acts on: control words to keyword kinds, named
 * symbols to characters, bytes of single-byte and double-byte code pages and of the Symbol and
 * Wingdings fonts to Unicode characters, and a field instruction to a link target. Each lookup
 * table is a function-local static built on its first use, so only the first call pays for
 * building it. The keyword table is filled once from a QHash of names and then searched by hashing
 * the word's bytes in place. Every lookup answers 0 or nullopt for what it doesn't know, so
 * callers can tell a miss from a character.
 */
#include "richtext/rtfsyntax.h"
#include "core/cp1252.h"

#include <QStringDecoder>
#include <cstring>
#include <map>

namespace rtf {

namespace {

// clang-format off
QHash<QByteArray, Kw> keywordsByName() {
    // Names mapped to Skip go in first; QHash::insert replaces the value of a name already
    // present, so a later list that repeated one of these names would win.
    QHash<QByteArray, Kw> t;
    for (const char* skip :
         {"info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
          "footerf", "annotation", "listtable", "listoverridetable", "revtbl", "rsidtbl", "xe",
          "tc", "txe", "rxe", "comment", "generator", "objdata", "objclass", "pgdsctbl", "filetbl",
          "nonshppict", "template", "atnid", "atnauthor", "bkmkstart", "bkmkend", "themedata",
          "colorschememapping", "datastore", "latentstyles", "falt", "panose", "pntxta", "pntxtb", "ftnsep",
          "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "background", "userprops",
          "docvar", "xmlnstbl", "mmathPr", "author", "operator", "title", "subject", "keywords", "doccomm",
          "company", "category", "manager", "creatim", "revtim", "printim", "buptim", "fldtype", "private",
          "nonesttables"})
        t.insert(skip, Kw::Skip);
    // Several spellings share one kind: "qd" with "qj", "lin" with "li", "rin" with "ri", the
    // nested cell and row words with the plain ones, and every raster or metafile format with
    // OtherPicture.
    const std::pair<const char*, Kw> words[] = {
        {"rtf", Kw::Rtf}, {"deff", Kw::Deff}, {"ansicpg", Kw::AnsiCodePage},
        {"fcharset", Kw::FontCharset}, {"cpg", Kw::FontCodePage}, {"uc", Kw::Uc}, {"u", Kw::U}, {"bin", Kw::Bin},
        {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColourTable}, {"red", Kw::Red}, {"green", Kw::Green},
        {"blue", Kw::Blue}, {"par", Kw::Par}, {"sect", Kw::Sect}, {"page", Kw::Page}, {"pard", Kw::Pard},
        {"ql", Kw::Ql}, {"qr", Kw::Qr}, {"qc", Kw::Qc}, {"qj", Kw::Qj}, {"qd", Kw::Qj}, {"li", Kw::Li},
        {"lin", Kw::Li}, {"ri", Kw::Ri}, {"rin", Kw::Ri}, {"fi", Kw::Fi}, {"line", Kw::Line},
        {"tab", Kw::Tab}, {"cell", Kw::Cell}, {"nestcell", Kw::Cell}, {"row", Kw::Row},
        {"nestrow", Kw::Row}, {"nesttableprops", Kw::NestTableProps}, {"plain", Kw::Plain}, {"b", Kw::B}, {"i", Kw::I}, {"ulnone", Kw::UlNone},
        {"f", Kw::F}, {"fs", Kw::Fs}, {"cf", Kw::Cf}, {"v", Kw::V}, {"strike", Kw::Strike},
        {"striked", Kw::StrikeDouble}, {"super", Kw::Super}, {"sub", Kw::Sub}, {"nosupersub", Kw::NoSuperSub},
        {"up", Kw::Up}, {"dn", Kw::Down}, {"caps", Kw::Caps}, {"scaps", Kw::SmallCaps},
        {"footnote", Kw::Footnote}, {"ftnalt", Kw::Endnote}, {"chftn", Kw::NoteNumber}, {"pict", Kw::Pict},
        {"pngblip", Kw::PngBlip}, {"jpegblip", Kw::JpegBlip}, {"dibitmap", Kw::DibBitmap},
        {"wbitmap", Kw::OtherPicture}, {"wmetafile", Kw::OtherPicture}, {"emfblip", Kw::OtherPicture},
        {"macpict", Kw::OtherPicture}, {"pmmetafile", Kw::OtherPicture}, {"picw", Kw::PicW},
        {"pich", Kw::PicH}, {"picwgoal", Kw::PicWGoal}, {"pichgoal", Kw::PicHGoal},
        {"picscalex", Kw::PicScaleX}, {"picscaley", Kw::PicScaleY}, {"field", Kw::Field},
        {"fldinst", Kw::FldInst}, {"fldrslt", Kw::FldRslt}, {"object", Kw::Object}, {"result", Kw::Result},
        {"shppict", Kw::ShpPict}, {"shp", Kw::Shp}, {"shpinst", Kw::ShpInst}, {"shprslt", Kw::ShpRslt},
        {"sn", Kw::Sn}, {"sv", Kw::Sv}, {"shpleft", Kw::ShpLeft}, {"shptop", Kw::ShpTop},
        {"shpright", Kw::ShpRight}, {"shpbottom", Kw::ShpBottom}, {"shptxt", Kw::ShpTxt},
        {"do", Kw::DrawingObject}, {"dptxbxtext", Kw::BoxText}};
    for (const auto& [name, kw] : words)
        t.insert(name, kw);
    // Each underline style becomes the same Ul kind, so nothing after this lookup can tell one
    // style from another.
    for (const char* ul :
         {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
          "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
        t.insert(ul, Kw::Ul);
    // Four prefixes times sixteen styles make sixty-four names by joining them, e.g. "ftnn" + "ar"
    // gives "ftnnar"; all share NoteNumbering, so only the name read tells them apart.
    for (const char* prefix : {"ftnn", "sftnn", "aftnn", "saftnn"})
        for (const char* style : {"ar", "alc", "auc", "rlc", "ruc", "chi", "chosung", "cnum", "dbar",
                                  "dbnum", "dbnumd", "dbnumk", "dbnumt", "ganada", "gbnum", "zodiac"})
            t.insert(QByteArray(prefix) + style, Kw::NoteNumbering);
    // These names have to stay in step with symbolOf's list, which gives each its character; a
    // name listed here but missing there gets 0 from symbolOf.
    for (const char* symbol : {"lquote", "rquote", "ldblquote", "rdblquote", "emdash", "endash", "bullet",
                               "emspace", "enspace", "qmspace", "zwj", "zwnj", "ltrmark", "rtlmark"})
        t.insert(symbol, Kw::Symbol);
    return t;
}
// clang-format on

// The control words in a table of their own, looked up at every control word of a file: by a
// hash of their letters, with no string made for the word read.
class KeywordTable {
public:
    // The assertions keep every name within a slot's fixed buffer and keep the table under half
    // full, so each probe sequence reaches a free slot.
    KeywordTable() {
        const QHash<QByteArray, Kw> words = keywordsByName();
        Q_ASSERT(words.size() < qsizetype(Slots / 2));
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            Q_ASSERT(it.key().size() <= MaxLength);
            // Linear probing: start at the hash masked to the slot count, then step to the next
            // slot, wrapping through the mask.
            size_t i = hash(it.key()) & (Slots - 1);
            while (slots_[i].size > 0)
                i = (i + 1) & (Slots - 1);
            // The name is stored without a terminator; its size byte gives both its length and,
            // when above 0, that the slot is taken.
            std::memcpy(slots_[i].name, it.key().constData(), size_t(it.key().size()));
            slots_[i].size = quint8(it.key().size());
            slots_[i].kw = it.value();
        }
    }
    // An empty name or one longer than any stored name can't match, so it is refused before
    // hashing; the loop ends at the first free slot, since a name's run of slots has no gap.
    std::optional<Kw> find(QByteArrayView name) const {
        if (name.isEmpty() || name.size() > MaxLength) return std::nullopt;
        for (size_t i = hash(name) & (Slots - 1); slots_[i].size > 0; i = (i + 1) & (Slots - 1))
            if (slots_[i].size == name.size() &&
                std::memcmp(slots_[i].name, name.data(), size_t(name.size())) == 0)
                return slots_[i].kw;
        return std::nullopt;
    }

private:
    // The mask works as a modulo only while this is a power of two.
    static constexpr size_t Slots = 512; // a power of two, at least twice the words
    static constexpr qsizetype MaxLength = 32;
    // Each byte is mixed in with xor and a multiply, then high bits are folded into the low ones,
    // because only the low nine bits pick a slot.
    static quint32 hash(QByteArrayView name) {
        quint32 h = 2166136261u;
        for (const char c : name)
            h = (h ^ uchar(c)) * 16777619u;
        return h ^ h >> 16;
    }
    // The name is held inline, so the whole table is one flat array that is searched with no
    // allocation.
    struct Slot {
        char name[MaxLength];
        quint8 size = 0; // 0: free
        Kw kw = Kw::Skip;
    };
    std::array<Slot, Slots> slots_{};
};

} // namespace

// Built on the first call; C++ guarantees a local static is initialised once, even when several
// threads call at the same time.
std::optional<Kw> keyword(QByteArrayView name) {
    static const KeywordTable table;
    return table.find(name);
}

// A linear search over fourteen pairs; 0 for any name not listed.
char16_t symbolOf(QByteArrayView name) {
    static const std::pair<const char*, char16_t> symbols[] = {
        {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"emdash", 0x2014},  {"endash", 0x2013},  {"bullet", 0x2022},    {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D},       {"zwnj", 0x200C},
        {"ltrmark", 0x200E}, {"rtlmark", 0x200F}};
    for (const auto& [n, u] : symbols)
        if (name == n) return u;
    return 0;
}

namespace {
// The Symbol font's characters by byte, from 0x20; 0 where the font has none. Letters of the
// Latin alphabet stand for Greek ones, and most punctuation for itself.
// clang-format off
constexpr char16_t SymbolFont[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212,
    0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40: capitals
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60: small letters
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B,
    0x007C, 0x007D, 0x223C, 0,
    // 0x80: empty
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0: signs and arrows
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0: sets and logic
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286,
    0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0: brackets in pieces, integrals
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8,
    0x23A9, 0x23AA, 0, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6,
    0x23AB, 0x23AC, 0x23AD, 0};
// clang-format on

} // namespace

// Bytes below 0x20 have no entry; the table's 224 entries cover 0x20 up to 0xFF, so any other byte
// indexes within it, and 0 there means the font has no character for it.
char16_t symbolFontChar(uchar byte) {
    return byte < 0x20 ? 0 : SymbolFont[byte - 0x20];
}

// Only the listed bytes are known; any other byte gives 0.
char16_t wingdingsChar(uchar byte) {
    static const std::pair<uchar, char16_t> bullets[] = {
        {0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x71, 0x2751}, {0x75, 0x25C6}, {0x76, 0x2756},
        {0x9F, 0x2022}, {0xA1, 0x25CB}, {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xD8, 0x27A2}, {0xE0, 0x2192},
        {0xE8, 0x2794}, {0xF0, 0x21E8}, {0xFB, 0x2718}, {0xFC, 0x2714}, {0xFD, 0x2612}, {0xFE, 0x2611}};
    for (const auto& [b, u] : bullets)
        if (b == byte) return u;
    return 0;
}

// A character in 0xF020–0xF0FF is taken as a symbol font's byte plus 0xF000: 0xF06C gives byte
// 0x6C, looked up in Wingdings first, and only a byte that Wingdings lacks falls through to
// Symbol; anything outside the range gives 0.
char16_t fontlessSymbolChar(char16_t u) {
    if (u < 0xF020 || u > 0xF0FF) return 0;
    const uchar byte = uchar(u - 0xF000);
    // Bullets are what such characters nearly always are, and Wingdings holds most of them.
    if (const char16_t w = wingdingsChar(byte)) return w;
    return symbolFontChar(byte);
}

// The character of each byte in code page 1252.
const std::array<char16_t, 256>& byteTable() {
    static const auto table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        // Indexing s by byte relies on the decoded string holding one character for each of the
        // 256 bytes.
        const QString s = fromCp1252(all);
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = s[b].unicode();
        return t;
    }();
    return table;
}

// For example, charset 128 gives 932; a charset not listed gives 0, the value Reader::codePage
// reads as no page of the font's own.
int codePageOfCharset(int charset) {
    // Symbol fonts (2): their bytes are glyphs, kept as code page 1252 gives them.
    static const std::pair<int, int> pages[] = {
        {0, 1252},   {2, 1252},   {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253}, {162, 1254},
        {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250}};
    for (const auto& [set, page] : pages)
        if (set == charset) return page;
    return 0;
}

// Only the nine pages listed below get tables of their own; any other page, double-byte ones
// included, is given 1252's table.
const std::array<char16_t, 256>& byteTable(int codePage) {
    if (codePage == 1252) return byteTable(); // nearly every document's
    static const auto tables = [] {
        std::map<int, std::array<char16_t, 256>> t;
        for (const int page : {874, 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258}) {
            // The decoder is named "windows-" and the number; when Qt can't provide it, the page
            // is left out and its lookups fall back to 1252.
            QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(page)).constData());
            if (!decoder.isValid()) continue;
            // Starting from 1252's table keeps its characters below 0x80, and for any byte this
            // page can't decode to exactly one character.
            std::array<char16_t, 256> table = byteTable();
            for (int b = 0x80; b < 256; ++b) {
                const char byte = char(b);
                const QString s = decoder.decode(QByteArrayView(&byte, 1));
                if (s.size() == 1 && s[0] != QChar::ReplacementCharacter) table[size_t(b)] = s[0].unicode();
                // Reset after each byte, so a byte the decoder holds as an incomplete sequence
                // can't join the next one.
                decoder.resetState();
            }
            t.emplace(page, table);
        }
        return t;
    }();
    const auto table = tables.find(codePage);
    return table == tables.end() ? byteTable() : table->second;
}

bool isDoubleByte(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// Page 932 has two lead-byte ranges, so 0xA0 leads a pair in 936 but not in 932; a single-byte
// page has no lead bytes.
bool isLeadByte(int codePage, uchar byte) {
    if (codePage == 932) return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return isDoubleByte(codePage) && byte >= 0x81 && byte <= 0xFE;
}

char16_t doubleByteChar(int codePage, QByteArrayView bytes) {
    if (!isDoubleByte(codePage)) return 0;
    // One decoder per page for each thread, since a decoder keeps state between calls; each is
    // made on its page's first use.
    thread_local std::map<int, QStringDecoder> decoders;
    auto decoder = decoders.find(codePage);
    if (decoder == decoders.end())
        decoder =
            decoders
                .emplace(codePage,
                         QStringDecoder(QByteArray("windows-" + QByteArray::number(codePage)).constData()))
                .first;
    if (!decoder->second.isValid()) return 0;
    // Reset before each pair, so state left by an earlier undecodable pair can't change this one's
    // result.
    decoder->second.resetState();
    const QString s = decoder->second.decode(bytes);
    // 0 when the bytes don't make exactly one character, e.g. a lead byte without its second byte.
    return s.size() == 1 && s[0] != QChar::ReplacementCharacter ? s[0].unicode() : 0;
}

// The link target of a field instruction, or an empty string when it is not a link.
QString hyperlinkTarget(const QString& instruction) {
    const QString s = instruction.trimmed();
    if (!s.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) return {};
    QStringList args;
    // 9 is the length of "HYPERLINK"; arguments are read after it, split on spaces or taken whole
    // between quotes.
    qsizetype i = 9;
    while (i < s.size()) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s[i] == u'"') {
            // A quote with no closing one takes the rest of the instruction.
            const qsizetype close = s.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? s.size() : close;
            args.append(s.mid(i + 1, end - i - 1));
            i = end + 1;
        } else {
            qsizetype end = i;
            while (end < s.size() && !s[end].isSpace())
                ++end;
            args.append(s.mid(i, end - i));
            i = end;
        }
    }
    QString url, bookmark;
    // \l takes the next argument as the bookmark, \o and \t drop the argument after them, any
    // other switch is skipped alone, and only the first plain argument becomes the address.
    for (qsizetype a = 0; a < args.size(); ++a) {
        const QString& arg = args[a];
        if (arg.compare(QLatin1String("\\l"), Qt::CaseInsensitive) == 0) {
            bookmark = args.value(++a);
        } else if (arg.compare(QLatin1String("\\o"), Qt::CaseInsensitive) == 0 ||
                   arg.compare(QLatin1String("\\t"), Qt::CaseInsensitive) == 0) {
            ++a;
        } else if (arg.startsWith(u'\\')) {
            continue;
        } else if (url.isEmpty()) {
            url = arg;
        }
    }
    // For example, HYPERLINK "a.html" \l "b" gives "a.html#b", and HYPERLINK \l "Top" gives
    // "#Top".
    if (!bookmark.isEmpty()) url += u'#' + bookmark;
    return url;
}
} // namespace rtf
