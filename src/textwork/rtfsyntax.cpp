/*
 * Maps RTF control words to keyword kinds and turns document bytes into characters. keywords()
 * classifies a control word, and symbolOf() gives the character of a symbol word.
 * codePageOfCharset() turns a font charset into a code page, which then selects either a 256-entry
 * table from byteTable(int) or, for the double-byte pages, isLeadByte() and doubleByteChar().
 * hyperlinkTarget() reads the target out of a field instruction. Each table is built on its first
 * use and kept from then on.
 */
#include "textwork/rtfsyntax.h"
#include "core/cp1252.h"

#include <QStringDecoder>
#include <map>

namespace rtf {

// clang-format off
const QHash<QByteArray, Kw>& keywords() {
    // Built once, by this lambda on the first call; later calls return the same hash. Several
    // names share one kind, such as "qd" with "qj" and "nestcell" with "cell", and every name in
    // the first list is marked as a destination to skip.
    static const QHash<QByteArray, Kw> table = [] {
        QHash<QByteArray, Kw> t;
        for (const char* skip :
             {"info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
              "footerf", "annotation", "listtable", "listoverridetable", "revtbl", "rsidtbl", "xe",
              "tc", "txe", "rxe", "comment", "generator", "objdata", "objclass", "pgdsctbl", "filetbl",
              "nonshppict", "template", "atnid", "atnauthor", "bkmkstart", "bkmkend", "themedata",
              "colorschememapping", "datastore", "latentstyles", "falt", "panose", "pntxta", "pntxtb", "ftnsep",
              "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "background", "userprops", "shptxt",
              "docvar", "xmlnstbl", "mmathPr", "author", "operator", "title", "subject", "keywords", "doccomm",
              "company", "category", "manager", "creatim", "revtim", "printim", "buptim", "fldtype", "private",
              "nonesttables"})
            t.insert(skip, Kw::Skip);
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
            {"shpright", Kw::ShpRight}, {"shpbottom", Kw::ShpBottom}};
        for (const auto& [name, kw] : words)
            t.insert(name, kw);
        for (const char* ul :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.insert(ul, Kw::Ul);
        // Names marked Symbol here take their character from symbolOf(), so the two lists need the
        // same names.
        for (const char* symbol : {"lquote", "rquote", "ldblquote", "rdblquote", "emdash", "endash", "bullet",
                                   "emspace", "enspace", "qmspace", "zwj", "zwnj", "ltrmark", "rtlmark"})
            t.insert(symbol, Kw::Symbol);
        return t;
    }();
    return table;
}
// clang-format on

char16_t symbolOf(QByteArrayView name) {
    // A linear search over fourteen pairs; a name missing from the list gives 0.
    static const std::pair<const char*, char16_t> symbols[] = {
        {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"emdash", 0x2014},  {"endash", 0x2013},  {"bullet", 0x2022},    {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D},       {"zwnj", 0x200C},
        {"ltrmark", 0x200E}, {"rtlmark", 0x200F}};
    for (const auto& [n, u] : symbols)
        if (name == n) return u;
    return 0;
}

// The character of each byte in code page 1252.
const std::array<char16_t, 256>& byteTable() {
    static const auto table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, '\0');
        // Index b holds byte b, so after one decoding pass the character at index b of the decoded
        // string is byte b's character.
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString s = fromCp1252(all);
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = s[b].unicode();
        return t;
    }();
    return table;
}

// Any charset not listed gives 0, and byteTable(0) answers with the code page 1252 table.
int codePageOfCharset(int charset) {
    // Symbol fonts (2): their bytes are glyphs, kept as code page 1252 gives them.
    static const std::pair<int, int> pages[] = {
        {0, 1252},   {2, 1252},   {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253}, {162, 1254},
        {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250}};
    for (const auto& [set, page] : pages)
        if (set == charset) return page;
    return 0;
}

const std::array<char16_t, 256>& byteTable(int codePage) {
    static const auto tables = [] {
        std::map<int, std::array<char16_t, 256>> t;
        // Each page's table starts as a copy of the 1252 one, and only bytes 0x80 to 0xFF are
        // replaced. A byte that the decoder cannot map to a single character keeps its 1252
        // character. A page whose decoder is not valid is left out and falls back to 1252 on
        // lookup.
        for (const int page : {874, 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258}) {
            QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(page)).constData());
            if (!decoder.isValid()) continue;
            std::array<char16_t, 256> table = byteTable();
            for (int b = 0x80; b < 256; ++b) {
                const char byte = char(b);
                const QString s = decoder.decode(QByteArrayView(&byte, 1));
                if (s.size() == 1 && s[0] != QChar::ReplacementCharacter) table[size_t(b)] = s[0].unicode();
                // Reset after every byte so that state left by one byte cannot change how the next
                // one decodes.
                decoder.resetState();
            }
            t.emplace(page, table);
        }
        return t;
    }();
    const auto table = tables.find(codePage);
    // A page that was not built above, such as 1252, 932 or 0, gets the plain 1252 table.
    return table == tables.end() ? byteTable() : table->second;
}

bool isDoubleByte(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

bool isLeadByte(int codePage, uchar byte) {
    // Page 932 takes two lead ranges, 0x81–0x9F and 0xE0–0xFC, so 0xA5 is a single byte there. The
    // other double-byte pages take 0x81–0xFE, and a single-byte page has no lead bytes.
    if (codePage == 932) return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return isDoubleByte(codePage) && byte >= 0x81 && byte <= 0xFE;
}

char16_t doubleByteChar(int codePage, QByteArrayView bytes) {
    if (!isDoubleByte(codePage)) return 0;
    // One decoder per code page and thread, made on first use and kept, so no two threads share a
    // decoder's state.
    thread_local std::map<int, QStringDecoder> decoders;
    auto decoder = decoders.find(codePage);
    if (decoder == decoders.end())
        decoder =
            decoders
                .emplace(codePage,
                         QStringDecoder(QByteArray("windows-" + QByteArray::number(codePage)).constData()))
                .first;
    if (!decoder->second.isValid()) return 0;
    // Cleared before each use, so half a pair left from an earlier call cannot join these bytes.
    decoder->second.resetState();
    const QString s = decoder->second.decode(bytes);
    // Two UTF-16 units, none, or the replacement character all give 0.
    return s.size() == 1 && s[0] != QChar::ReplacementCharacter ? s[0].unicode() : 0;
}

// The link target of a field instruction, or an empty string when it is not a link.
QString hyperlinkTarget(const QString& instruction) {
    const QString s = instruction.trimmed();
    if (!s.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) return {};
    QStringList args;
    // Starts past "HYPERLINK", whose length is 9, and splits the rest into arguments. A quoted
    // argument runs to the next quote, or to the end when no quote closes it. An unquoted argument
    // runs to the next space.
    qsizetype i = 9;
    while (i < s.size()) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s[i] == u'"') {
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
    // \l, \o and \t each consume the next argument, and only the \l bookmark is kept. Other
    // switches are dropped, and only the first plain argument becomes the url.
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
    // For HYPERLINK "page.htm" \l "part2" the arguments are page.htm, \l and part2, which give
    // "page.htm#part2". With a bookmark alone the result is "#part2".
    if (!bookmark.isEmpty()) url += u'#' + bookmark;
    return url;
}
} // namespace rtf
