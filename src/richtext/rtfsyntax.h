#pragma once
// The vocabulary of rich text: the control words the reader knows, named characters, code page
// 1252 bytes and link targets of fields.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace rtf {

// clang-format off
enum class Kw : quint8 {
    Skip, // a destination whose group is skipped whole (\nonesttables: the text of a nested
          // table for readers that cannot read one)
    Rtf, Deff, AnsiCodePage, FontCharset, FontCodePage, Uc, U, Bin, FontTable, ColourTable, Red, Green, Blue,
    Par, Sect, Page, Pard, Ql, Qr, Qc, Qj, Li, Ri, Fi, Line, Tab, Cell, Row,
    Plain, B, I, Ul, UlNone, F, Fs, Cf, V, Strike, StrikeDouble, Super, Sub, NoSuperSub, Up, Down, Caps, SmallCaps,
    Footnote, Endnote, NoteNumber,
    Symbol, // a named character, looked up in the symbol table
    Pict, PngBlip, JpegBlip, DibBitmap, OtherPicture, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
    Field, FldInst, FldRslt, Object, Result, ShpPict, Shp, ShpInst, ShpRslt, Sn, Sv,
    ShpLeft, ShpTop, ShpRight, ShpBottom,
    ShpTxt, DrawingObject, BoxText, // a text box's text: a shape's own, or that of its older form
    NoteNumbering, // how footnotes or endnotes are numbered
    NestTableProps, // a nested table's row properties: only its row end counts
};
// clang-format on

// The control word of a name; nothing for a word the reader does not know.
std::optional<Kw> keyword(QByteArrayView name);
// The character a named-character control word stands for, or 0.
char16_t symbolOf(QByteArrayView name);
// The character a byte of the Symbol font stands for (Greek letters, arrows, mathematical signs),
// or 0 for a byte the font leaves empty. Word also writes such a byte as a private-use character,
// U+F000 plus the byte.
char16_t symbolFontChar(uchar byte);
// The character a byte of the Wingdings font draws, for the bytes word processors use as bullets
// (squares, diamonds, arrows, ticks), or 0.
char16_t wingdingsChar(uchar byte);
// A private-use character U+F020 to U+F0FF whose font was dropped (a list's bullet after \plain):
// the Wingdings bullet of its byte, else the Symbol font's character, else 0.
char16_t fontlessSymbolChar(char16_t u);
// The character of each byte in code page 1252.
const std::array<char16_t, 256>& byteTable();
// The Windows code page of a font's character set (\fcharset), or 0 when the set names none.
int codePageOfCharset(int charset);
// The character of each byte in a single-byte Windows code page; code page 1252's table for a
// code page we cannot read a byte at a time (a double-byte one), and for bytes it leaves undefined.
const std::array<char16_t, 256>& byteTable(int codePage);
// Whether a Windows code page writes a character in one byte or two (Japanese, Chinese, Korean),
// and whether a byte of such a page is the first of two.
bool isDoubleByte(int codePage);
bool isLeadByte(int codePage, uchar byte);
// The character of one or two bytes of a double-byte code page, or 0 when they make none.
char16_t doubleByteChar(int codePage, QByteArrayView bytes);
// The link target of a field instruction, or an empty string when the field is not a link.
QString hyperlinkTarget(const QString& instruction);

inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace rtf
