// Reading rich text into a document: what our writer writes, and what other word processors write.
// The input is untrusted: every loop advances, groups of any depth take bounded memory and no
// recursion, numbers saturate, sizes are clamped and picture data is checked before anything is
// allocated for it.
#include "richtext/rtfreader.h"

#include "core/freememory.h"
#include "core/userfile.h"
#include "richtext/log.h"
#include "richtext/richtext.h"
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace rtf {

void Reader::run() {
    while (p_ < end_ && !done_) {
        if (p_ >= nextReport_) reportProgress();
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
    if (!done_ && !stack_.empty()) finish();
}

// The first half of a read: the bytes taken in.
void Reader::reportProgress() {
    constexpr qint64 ReportBytes = 64 * 1024;
    nextReport_ = progress_ && *progress_ ? p_ + std::min<qint64>(ReportBytes, end_ - p_) : end_;
    if (!progress_ || !*progress_) return;
    const qint64 taken = fileBytes_ - (end_ - p_);
    if (!(*progress_)(int(500 * taken / std::max<qint64>(fileBytes_, 1)))) refuse(Refusal::Cancelled);
}

void Reader::openGroup() {
    star_ = false;
    skipChars_ = 0;
    leadByte_ = -1;
    stack_.push();
}

void Reader::closeGroup() {
    star_ = false;
    skipChars_ = 0;
    leadByte_ = -1;
    if (stack_.empty()) return;
    if (stack_.depth() == 1) {
        finish();
        return;
    }
    const std::optional<Group> closed = stack_.pop();
    if (!closed) return;
    if (closed->ownsPicture) finishPicture(*closed);
    if (closed->ownsBox) finishBox(*closed);
    if (closed->ownsNote) finishNote(*closed);
}

// Skips the rest of the current group (its opening brace already read).
void Reader::skipGroup() {
    star_ = false;
    if (stack_.depth() <= 1) return; // the document's own group is never skipped
    stack_.pop();
    skipDepth_ = 1;
}

// One token of a skipped group: only braces and binary data matter.
void Reader::skipOne() {
    const char c = *p_++;
    if (c == '{') {
        ++skipDepth_;
    } else if (c == '}') {
        --skipDepth_;
    } else if (c == '\\' && p_ < end_) {
        if (!isLetter(*p_)) {
            ++p_;
            return;
        }
        QByteArrayView name;
        std::optional<int> param;
        readWord(name, param);
        if (name == "bin" && param) skipBinary(*param, nullptr);
    }
}

// Reads a control word's letters and number after the backslash.
void Reader::readWord(QByteArrayView& name, std::optional<int>& param) {
    const char* start = p_;
    while (p_ < end_ && isLetter(*p_))
        ++p_;
    name = QByteArrayView(start, std::min<qsizetype>(p_ - start, 32));
    bool negative = false;
    if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
        negative = true;
        ++p_;
    }
    if (p_ < end_ && isDigit(*p_)) {
        qint64 v = 0;
        while (p_ < end_ && isDigit(*p_)) {
            v = std::min<qint64>(v * 10 + (*p_ - '0'), MaxParameter);
            ++p_;
        }
        param = int(negative ? -v : v);
    }
    if (p_ < end_ && *p_ == ' ') ++p_;
}

void Reader::skipBinary(int count, QByteArray* into) {
    const qint64 n = std::clamp<qint64>(count, 0, end_ - p_);
    if (into) into->append(p_, n);
    p_ += n;
}

void Reader::control() {
    ++p_;
    if (p_ >= end_) return;
    const char c = *p_;
    if (!isLetter(c)) {
        ++p_;
        symbol(c);
        return;
    }
    QByteArrayView name;
    std::optional<int> param;
    readWord(name, param);
    leadByte_ = -1;
    if (stack_.empty()) return;
    const bool star = std::exchange(star_, false);
    const std::optional<Kw> known = keyword(name);
    const Kw kw = known.value_or(Kw::Symbol);
    if (kw == Kw::Bin) {
        skipBinary(param.value_or(0), state().dest == Dest::Picture ? &picture_.pending.data : nullptr);
        return;
    }
    if (skipChars_ > 0) {
        --skipChars_;
        return;
    }
    if (!known) {
        if (star) skipGroup();
        return;
    }
    if (star && kw != Kw::FldInst && kw != Kw::ShpPict && kw != Kw::ShpInst && kw != Kw::NestTableProps &&
        kw != Kw::Footnote && kw != Kw::DrawingObject) {
        skipGroup();
        return;
    }
    word(kw, name, param);
}

void Reader::symbol(char c) {
    if (stack_.empty()) return;
    switch (c) {
    case '*':
        star_ = true;
        return;
    case '\'': {
        const int hi = p_ < end_ ? hexValue(*p_) : -1;
        const int lo = hi >= 0 && p_ + 1 < end_ ? hexValue(p_[1]) : -1;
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

void Reader::plainText() {
    star_ = false;
    const Dest dest = state().dest;
    if (dest == Dest::Picture) {
        while (p_ < end_ && *p_ != '\\' && *p_ != '{' && *p_ != '}') {
            const int v = hexValue(*p_++);
            if (v < 0) continue;
            if (picture_.pendingNibble < 0) {
                picture_.pendingNibble = v;
            } else {
                picture_.pending.data.append(char(picture_.pendingNibble * 16 + v));
                picture_.pendingNibble = -1;
            }
        }
        return;
    }
    while (p_ < end_ && !done_) {
        if (dest == Dest::Text) plainLetters();
        if (p_ == end_) return;
        const char c = *p_;
        if (c == '\\' || c == '{' || c == '}') return;
        ++p_;
        if (c == '\r' || c == '\n') continue;
        if (skipChars_ > 0) {
            --skipChars_;
            continue;
        }
        if (c == '\t')
            character(u'\t');
        else if (uchar(c) >= 0x20)
            textByte(uchar(c));
    }
}

// Most of a document: a stretch of letters, digits and spaces, each one byte that stands for
// itself in every code page but the Symbol font's, taken into the run at once.
void Reader::plainLetters() {
    const Group& g = state();
    if (skipChars_ > 0 || leadByte_ >= 0 || g.chr.hidden || inSymbolFont()) return;
    Paragraph& p = roomIn(g);
    const auto plain = [](char c) {
        return uchar(c) >= 0x20 && uchar(c) < 0x80 && c != '\\' && c != '{' && c != '}';
    };
    const char* start = p_;
    const char* end = p_ + std::min<qint64>(end_ - p_, MaxParagraphLength - p.length);
    while (p_ < end && plain(*p_))
        ++p_;
    // Stopped by the room left, not by the text: the paragraph ends after its last space here.
    const bool full = p_ == end && p_ < end_ && plain(*p_);
    if (full)
        for (const char* space = p_; space > start; --space)
            if (space[-1] == ' ') {
                p_ = space;
                break;
            }
    if (p_ > start) {
        addText(p, g.chr, QLatin1StringView(start, p_ - start));
        marksInARow_ = 0;
    }
    if (full) endParagraph(g);
}

// A character of the text, going where the current destination wants it.
void Reader::character(char16_t u) {
    Group& g = state();
    switch (g.dest) {
    case Dest::Text: {
        if (g.chr.hidden || (u < 0x20 && u != u'\t')) return;
        if (u == 0x2028) {
            // Each line of a paragraph is laid out with it: past so many, a line break ends the
            // paragraph, and the next lines go on in a paragraph of their own.
            if (paragraph(g).lineBreaks >= MaxLineBreaks) {
                endParagraph(g);
                return;
            }
            ++paragraph(g).lineBreaks;
        }
        // A letter is drawn with all its marks at every paint, and a mark takes as long to lay
        // out as many letters: a letter keeps its first marks only, and they count for more.
        const bool mark = QChar::isMark(u);
        marksInARow_ = mark ? marksInARow_ + 1 : 0;
        if (marksInARow_ > MaxMarksOnALetter) return;
        if (mark) paragraph(g).length += MarkWeight - 1;
        addText(roomIn(g), g.chr, QChar(u));
        break;
    }
    case Dest::FontTable:
        if (u == u';') {
            if (!read_.fonts.contains(fontNumber_)) {
                read_.fonts.insert(fontNumber_, fontName_.trimmed());
                const QString name = fontName_.trimmed();
                if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
                    read_.symbolFonts.insert(fontNumber_);
                if (name.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0) {
                    read_.symbolFonts.insert(fontNumber_);
                    read_.wingdingsFonts.insert(fontNumber_);
                }
            }
            fontName_.clear();
        } else if (fontName_.size() < 256) {
            fontName_.append(QChar(u));
        }
        break;
    case Dest::ColourTable:
        if (u == u';') {
            read_.colours.push_back(colourSet_ ? std::optional<QRgb>(qRgb(red_, green_, blue_))
                                               : std::nullopt);
            colourSet_ = false;
            red_ = green_ = blue_ = 0;
        }
        break;
    case Dest::FieldInstruction:
        if (g.field >= 0 && fields_[size_t(g.field)].size() < 4096) fields_[size_t(g.field)].append(QChar(u));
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

// A byte of text in its code page; a double-byte page writes most characters in two bytes,
// the second of them often as a plain character. The Symbol font's bytes are its characters.
void Reader::textByte(uchar b) {
    if (inSymbolFont()) {
        leadByte_ = -1;
        const char16_t u = read_.wingdingsFonts.contains(font()) ? wingdingsChar(b) : symbolFontChar(b);
        character(u != 0 ? u : byteTable()[b]);
        return;
    }
    const int page = b >= 0x80 || leadByte_ >= 0 ? codePage() : 1252;
    if (!isDoubleByte(page)) {
        leadByte_ = -1;
        character(byteTable(page)[b]);
        return;
    }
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

void Reader::paragraphEnd() {
    const Group& g = state();
    if (g.dest == Dest::Text) endParagraph(g);
}

void Reader::endParagraph(const Group& g) {
    Paragraph& p = paragraph(g);
    p.para = g.para;
    p.mark = keyOf(g.chr);
    // Each of its lines as tall as its largest letters.
    int tallest = read_.keys[size_t(p.mark)].halfPoints;
    for (const Run& run : p.runs)
        tallest = std::max(tallest, read_.keys[size_t(run.key)].halfPoints);
    linesHeight_ += qint64(p.lineBreaks + 1) * lineHeight(tallest);
    if (linesHeight_ > MaxShownHeight) refuse(Refusal::Lines);
    if (g.note > 0) {
        p.note = g.note;
        notes_.push_back(std::move(p));
        p = Paragraph{};
    } else {
        keep(p);
        clear(p);
    }
    counted();
}

void Reader::finish() {
    if (pictureOpen_) finishPicture(state());
    if (noteOpen_ > 0) finishNote(state());
    if (!current_.runs.empty() || read_.paragraphs.empty()) {
        current_.para = state().para;
        current_.mark = keyOf(state().chr);
        keep(current_);
        clear(current_);
    }
    done_ = true;
}

void Reader::handOverPart() {
    const auto waits = [this](const ReadParagraph& p) {
        for (size_t r = p.firstRun; r < p.firstRun + p.runCount; ++r)
            if (read_.runs[r].isPicture() || read_.keys[size_t(read_.runs[r].key)].note > 0) return true;
        return false;
    };
    size_t to = handed_;
    while (to < read_.paragraphs.size() && !waits(read_.paragraphs[to]))
        ++to;
    const bool last = to < read_.paragraphs.size();
    ReadPart part;
    if (handedFonts_ < 0) {
        part.fonts.emplace();
        part.fonts->deff = read_.deff;
        part.fonts->fonts = read_.fonts;
        part.fonts->symbolFonts = read_.symbolFonts;
        part.fonts->wingdingsFonts = read_.wingdingsFonts;
        handedFonts_ = read_.fonts.size();
        handedDeff_ = read_.deff;
    } else if (handedFonts_ != read_.fonts.size() || handedDeff_ != read_.deff) {
        pipe_ = nullptr;
        return;
    }
    // Runs that nearly all have a format of their own (a font each) would have their formats held
    // twice while the file is read: such a file is read first, and its bytes freed, as before.
    const size_t runs = to > handed_ ? read_.paragraphs[to - 1].firstRun + read_.paragraphs[to - 1].runCount -
                                           read_.paragraphs[handed_].firstRun
                                     : 0;
    if (to == handed_ || (read_.keys.size() - handedKeys_) * 2 > runs) {
        pipe_ = nullptr;
        return;
    }
    part.keys.assign(read_.keys.begin() + qsizetype(handedKeys_), read_.keys.end());
    handedKeys_ = read_.keys.size();
    part.colours.assign(read_.colours.begin() + qsizetype(handedColours_), read_.colours.end());
    handedColours_ = read_.colours.size();
    part.hrefs = read_.hrefs.mid(handedHrefs_);
    handedHrefs_ = read_.hrefs.size();
    const ReadParagraph& end = read_.paragraphs[to - 1];
    part.runs.reserve(end.firstRun + end.runCount - read_.paragraphs[handed_].firstRun);
    for (size_t i = handed_; i < to; ++i) {
        ReadParagraph para = read_.paragraphs[i];
        const size_t first = para.firstRun;
        para.firstRun = part.runs.size();
        for (size_t r = first; r < first + para.runCount; ++r) {
            Run run = read_.runs[r];
            part.text.append(QStringView(read_.text).sliced(run.start, run.length));
            run.start = part.text.size() - run.length;
            part.runs.push_back(run);
        }
        part.paragraphs.push_back(para);
    }
    part.permille = int(500 * (fileBytes_ - (end_ - p_)) / std::max<qint64>(fileBytes_, 1));
    handed_ = to;
    handedRuns_ = read_.runs.size();
    if (!pipe_->put(std::move(part))) {
        refuse(Refusal::Cancelled);
        pipe_ = nullptr;
    } else if (last) {
        pipe_ = nullptr;
    }
}

QString refusalText(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
    case Refusal::Unreadable:
    case Refusal::Cancelled:
        break;
    case Refusal::Memory:
        return QStringLiteral("El document no cap a la memòria lliure de l'ordinador.");
    case Refusal::Paragraphs:
        return QStringLiteral("El document té massa paràgrafs per obrir-lo.");
    case Refusal::Notes:
        return QStringLiteral("El document té massa notes per obrir-lo.");
    case Refusal::Lines:
        return QStringLiteral("El document té massa línies per mostrar-lo.");
    }
    return {};
}

namespace {
// The whole file read, or why it was refused (nothing is then built).
Refusal readAll(const QByteArray& bytes, qint64 availableMemory, ReadDocument& read,
                const Progress& progress) {
    Reader reader(bytes, availableMemory);
    reader.watch(progress);
    reader.run();
    if (reader.refusal() != Refusal::None) return reader.refusal();
    read = std::move(reader).result();
    return Refusal::None;
}
} // namespace

Outcome read(const QByteArray& bytes, QTextDocument& document, qint64 availableMemory,
             const Progress& progress) {
    if (!bytes.startsWith("{\\rtf")) return {Refusal::Unreadable};
    ReadDocument read;
    if (const Refusal refusal = readAll(bytes, availableMemory, read, progress); refusal != Refusal::None) {
        if (refusal != Refusal::Cancelled)
            qCWarning(lcRichText) << "document refused:" << refusalText(refusal);
        return {refusal};
    }
    if (!buildDocument(read, document, progress)) return {Refusal::Cancelled};
    return {};
}

bool fitsInMemory(qint64 fileSize, qint64 available) {
    return available < 0 || fileSize <= available / MemoryPerFileByte;
}

Outcome load(const QString& path, QTextDocument& document, const Progress& progress) {
    // A pipe, a device or a file larger than any document is not read; nor is a file that does
    // not start as rich text, or one whose document would not fit in memory.
    const UserFileRead head = readUserFile(path, 5);
    if (!head.ok()) {
        qCWarning(lcRichText) << "not a readable document file:" << path;
        return {Refusal::Unreadable};
    }
    if (!head.bytes.startsWith("{\\rtf")) {
        qCWarning(lcRichText) << "not rich text:" << path;
        return {Refusal::Unreadable};
    }
    const qint64 available = freeMemory();
    if (!fitsInMemory(QFileInfo(path).size(), available)) {
        qCWarning(lcRichText) << "document too large for the memory free:" << path;
        return {Refusal::Memory};
    }
    UserFileRead file = readUserFile(path);
    if (!file.ok()) {
        qCWarning(lcRichText) << "not a readable document file:" << path;
        return {Refusal::Unreadable};
    }
    if (!file.bytes.startsWith("{\\rtf")) {
        qCWarning(lcRichText) << "not rich text:" << path;
        return {Refusal::Unreadable};
    }
    // A document of its own (empty, nothing to undo) is built as the file is read, on another thread.
    if (document.isEmpty() && !document.isUndoAvailable() && !document.isRedoAvailable()) {
        const Refusal refusal = readWhileBuilding(std::move(file.bytes), available, document, progress);
        if (refusal != Refusal::None && refusal != Refusal::Cancelled)
            qCWarning(lcRichText) << "document refused:" << path << refusalText(refusal);
        return {refusal};
    }
    ReadDocument read;
    if (const Refusal refusal = readAll(file.bytes, available, read, progress); refusal != Refusal::None) {
        if (refusal != Refusal::Cancelled)
            qCWarning(lcRichText) << "document refused:" << path << refusalText(refusal);
        return {refusal};
    }
    // What was read holds all it needs: the file's bytes go before the document takes its room.
    file.bytes = QByteArray();
    if (!buildDocument(read, document, progress)) return {Refusal::Cancelled};
    return {};
}

} // namespace rtf
