// The control words of rich text: what each one does to the state of the reader.
#include "richtext/rtfreader.h"

namespace rtf {

QString noteLabel(NoteNumbering numbering, int n) {
    n = std::max(n, 1);
    switch (numbering) {
    case NoteNumbering::Arabic:
        break;
    case NoteNumbering::LowerAlpha:
    case NoteNumbering::UpperAlpha: {
        // a to z, then aa to zz, and so on
        const char16_t first = numbering == NoteNumbering::LowerAlpha ? u'a' : u'A';
        return QString((n - 1) / 26 + 1, QChar(char16_t(first + (n - 1) % 26)));
    }
    case NoteNumbering::LowerRoman:
    case NoteNumbering::UpperRoman: {
        if (n >= 4000) break;
        static const std::pair<int, const char*> numerals[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
            {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        QString out;
        for (const auto& [value, letters] : numerals)
            for (; n >= value; n -= value)
                out += QLatin1StringView(letters);
        return numbering == NoteNumbering::UpperRoman ? out.toUpper() : out;
    }
    }
    return QString::number(n);
}

namespace {

// Words that make the rest of their group a destination of its own.
bool opensDestination(Kw kw) {
    switch (kw) {
    case Kw::FontTable:
    case Kw::ColourTable:
    case Kw::Pict:
    case Kw::Field:
    case Kw::FldInst:
    case Kw::Object:
    case Kw::Shp:
    case Kw::Sn:
    case Kw::Sv:
    case Kw::Footnote:
    case Kw::ShpTxt:
    case Kw::DrawingObject:
    case Kw::BoxText:
        return true;
    default:
        return false;
    }
}

} // namespace

// A note's number as text in the current paragraph: at its anchor, or where its text starts.
void Reader::noteNumber(int number, const QString& label) {
    Group& g = state();
    CharState c = g.chr;
    c.note = number;
    add(roomIn(g), textRun(c, label));
}

// The note's number shown as its label in the runs, the last of them first: it stands near their end.
void Reader::relabel(int number, std::vector<Run>& runs) {
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (read_.keys[size_t(run->key)].note == number) {
            const QString label = labelOf(number);
            run->start = read_.text.size();
            run->length = int(label.size());
            read_.text.append(label);
            return;
        }
}

void Reader::becomeEndnote(int number) {
    noteEndnote_ = true;
    --footnotesRead_;
    read_.noteLabels[size_t(number - 1)] = rtf::noteLabel(read_.endnotes, ++endnotesRead_);
    relabel(number, current_.runs);
    relabel(number, noteCurrent_.runs);
    for (size_t i = noteStart_; i < notes_.size(); ++i)
        relabel(number, notes_[i].runs);
}

// A text box's text starts: the paragraph where it is anchored ends, and the box's text follows
// as paragraphs of its own.
void Reader::startBox(Shape& shape) {
    Group& g = state();
    if (g.dest != Dest::Suppressed || g.chr.hidden || shape.textTaken) {
        skipGroup();
        return;
    }
    shape.textTaken = true;
    if (!paragraph(g).runs.empty()) endParagraph(g);
    g.dest = Dest::Text;
    g.ownsBox = true;
}

void Reader::finishBox(const Group& g) {
    if (!paragraph(g).runs.empty()) endParagraph(g);
}

// A note's text starts: it is read into paragraphs of its own, and its number is shown raised
// where it is anchored, unless the file has put it there already.
void Reader::startNote() {
    Group& g = state();
    if (g.dest != Dest::Text || g.note > 0 || g.chr.hidden || !stack_.ownsTop()) {
        skipGroup();
        return;
    }
    const int number = ++notesRead_;
    read_.noteLabels.push_back(rtf::noteLabel(read_.footnotes, ++footnotesRead_));
    if (anchorPending_ != number) {
        CharState raised = g.chr;
        raised.vertical = Vertical::Raised;
        raised.note = number;
        add(roomIn(g), textRun(raised, labelOf(number)));
    } else {
        relabel(number, current_.runs);
    }
    anchorPending_ = 0;
    g.note = number;
    g.ownsNote = true;
    g.chr.href = -1;
    noteOpen_ = number;
    noteStart_ = notes_.size();
    noteCurrent_ = Paragraph{};
    noteEndnote_ = false;
    counted();
}

// A note's text has ended: its last paragraph is kept, and its number put at its start when
// the file left it out.
void Reader::finishNote(const Group& g) {
    const int number = std::exchange(noteOpen_, 0);
    if (!noteCurrent_.runs.empty() || notes_.size() == noteStart_) {
        noteCurrent_.note = number;
        noteCurrent_.para = g.para;
        noteCurrent_.mark = keyOf(g.chr);
        notes_.push_back(std::move(noteCurrent_));
        counted();
    }
    noteCurrent_ = Paragraph{};
    bool numbered = false;
    for (size_t i = noteStart_; i < notes_.size(); ++i) {
        notes_[i].endnote = noteEndnote_;
        for (const Run& run : notes_[i].runs)
            numbered = numbered || read_.keys[size_t(run.key)].note == number;
    }
    if (numbered) return;
    std::vector<Run>& runs = notes_[noteStart_].runs;
    CharState raised = read_.keys[size_t(notes_[noteStart_].mark)];
    raised.vertical = Vertical::Raised;
    raised.note = number;
    raised.href = -1;
    CharState plain = raised;
    plain.vertical = Vertical::Normal;
    plain.note = 0;
    runs.insert(runs.begin(), {textRun(raised, labelOf(number)), textRun(plain, QStringLiteral(" "))});
}

void Reader::word(Kw kw, QByteArrayView name, std::optional<int> param) {
    Group& g = state();
    // A group too deep for a state of its own shares its parent's: it can't hold a destination.
    if (opensDestination(kw) && !stack_.ownsTop()) {
        skipGroup();
        return;
    }
    const int value = param.value_or(1);
    switch (kw) {
    case Kw::Skip:
        skipGroup();
        break;
    case Kw::NestTableProps: // a nested row ends here; its cell sizes are not kept
        paragraphEnd();
        skipGroup();
        break;
    case Kw::Rtf:
    case Kw::Bin:
        break;
    case Kw::Deff:
        read_.deff = value;
        break;
    case Kw::AnsiCodePage:
        ansiCodePage_ = value;
        break;
    case Kw::FontCharset: // the font's own \cpg wins
        if (g.dest == Dest::FontTable && !read_.fonts.contains(fontNumber_) &&
            !fontCodePages_.contains(fontNumber_))
            if (const int page = codePageOfCharset(value)) fontCodePages_.insert(fontNumber_, page);
        break;
    case Kw::FontCodePage:
        if (g.dest == Dest::FontTable && !read_.fonts.contains(fontNumber_))
            fontCodePages_.insert(fontNumber_, value);
        break;
    case Kw::Uc:
        g.uc = std::clamp(param.value_or(1), 0, 16);
        break;
    case Kw::U: {
        int v = param.value_or(0);
        if (v < 0) v += 65536;
        // Word writes the Symbol and Wingdings fonts' characters in the private-use area, from
        // U+F020; a list's bullet may come so after \plain, without its font.
        if (v >= 0xF020 && v <= 0xF0FF) {
            const uchar byte = uchar(v - 0xF000);
            const char16_t u = !inSymbolFont()                         ? fontlessSymbolChar(char16_t(v))
                               : read_.wingdingsFonts.contains(font()) ? wingdingsChar(byte)
                                                                       : symbolFontChar(byte);
            if (u != 0) v = u;
        }
        if (v > 0 && v <= 0xFFFF) character(char16_t(v));
        skipChars_ = g.uc;
        break;
    }
    case Kw::FontTable:
        g.dest = Dest::FontTable;
        break;
    case Kw::ColourTable:
        g.dest = Dest::ColourTable;
        break;
    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        if (g.dest == Dest::ColourTable) {
            (kw == Kw::Red ? red_ : kw == Kw::Green ? green_ : blue_) = std::clamp(value, 0, 255);
            colourSet_ = true;
        }
        break;
    case Kw::Par:
    case Kw::Sect:
    case Kw::Row:
        paragraphEnd();
        break;
    case Kw::Page:
        if (!paragraph(g).runs.empty()) paragraphEnd();
        break;
    case Kw::Pard:
        g.para = ParaState{};
        break;
    case Kw::Ql:
        g.para.align = Qt::AlignLeft;
        break;
    case Kw::Qr:
        g.para.align = Qt::AlignRight;
        break;
    case Kw::Qc:
        g.para.align = Qt::AlignHCenter;
        break;
    case Kw::Qj:
        g.para.align = Qt::AlignJustify;
        break;
    case Kw::Li:
        g.para.left = clampIndent(param.value_or(0));
        break;
    case Kw::Ri:
        g.para.right = clampIndent(param.value_or(0));
        break;
    case Kw::Fi:
        g.para.first = clampIndent(param.value_or(0));
        break;
    case Kw::Line:
        character(0x2028);
        break;
    case Kw::Tab:
    case Kw::Cell:
        character(u'\t');
        break;
    case Kw::Plain: {
        const int href = g.chr.href;
        g.chr = CharState{};
        g.chr.href = href;
        break;
    }
    case Kw::B:
        g.chr.bold = value != 0;
        break;
    case Kw::I:
        g.chr.italic = value != 0;
        break;
    case Kw::Ul:
        g.chr.underline = value != 0;
        break;
    case Kw::UlNone:
        g.chr.underline = false;
        break;
    case Kw::F:
        if (g.dest == Dest::FontTable) {
            fontNumber_ = param.value_or(0);
            fontName_.clear();
        } else {
            g.chr.font = param.value_or(0);
        }
        break;
    case Kw::Fs:
        g.chr.halfPoints = std::clamp(param.value_or(24), 2, 3276);
        break;
    case Kw::Cf:
        g.chr.colour = param.value_or(0);
        break;
    case Kw::V:
        g.chr.hidden = value != 0;
        break;
    case Kw::Strike:
    case Kw::StrikeDouble:
        g.chr.struck = value != 0;
        break;
    case Kw::Super:
    case Kw::Sub:
        g.chr.vertical = value == 0        ? Vertical::Normal
                         : kw == Kw::Super ? Vertical::Raised
                                           : Vertical::Lowered;
        break;
    case Kw::NoSuperSub:
        g.chr.vertical = Vertical::Normal;
        break;
    case Kw::Up: // raised or lowered by half points (6 when not said)
    case Kw::Down:
        g.chr.vertical = param.value_or(6) == 0 ? Vertical::Normal
                         : kw == Kw::Up         ? Vertical::Raised
                                                : Vertical::Lowered;
        break;
    case Kw::Caps:
        g.chr.capitals = value != 0 ? Capitals::All : Capitals::AsTyped;
        break;
    case Kw::SmallCaps:
        g.chr.capitals = value != 0 ? Capitals::Small : Capitals::AsTyped;
        break;
    case Kw::Footnote:
        startNote();
        break;
    case Kw::Endnote:
        if (g.note > 0 && g.note == noteOpen_ && !noteEndnote_) becomeEndnote(g.note);
        break;
    case Kw::NoteNumbering: {
        const qsizetype at = name.indexOf("ftnn");
        const QByteArrayView style = name.sliced(at + 4);
        const NoteNumbering numbering = style == "alc"   ? NoteNumbering::LowerAlpha
                                        : style == "auc" ? NoteNumbering::UpperAlpha
                                        : style == "rlc" ? NoteNumbering::LowerRoman
                                        : style == "ruc" ? NoteNumbering::UpperRoman
                                                         : NoteNumbering::Arabic;
        (at > 0 && name[at - 1] == 'a' ? read_.endnotes : read_.footnotes) = numbering;
        break;
    }
    case Kw::NoteNumber:
        // In a note's text, its own number; in the document's, that of the note to come.
        if (g.dest != Dest::Text || g.chr.hidden) break;
        if (g.note > 0) {
            noteNumber(g.note, labelOf(g.note));
        } else {
            // Taken for a footnote until the note says otherwise.
            anchorPending_ = notesRead_ + 1;
            noteNumber(anchorPending_, rtf::noteLabel(read_.footnotes, footnotesRead_ + 1));
        }
        break;
    case Kw::Symbol:
        if (const char16_t u = symbolOf(name)) character(u);
        break;
    case Kw::Pict:
        if ((g.dest != Dest::Text && g.dest != Dest::ShapePicture) || g.chr.hidden) {
            skipGroup();
            break;
        }
        picture_ = Picture{};
        pictureOpen_ = true;
        if (g.dest == Dest::ShapePicture) picture_.shape = g.shape;
        g.dest = Dest::Picture;
        g.ownsPicture = true;
        break;
    case Kw::PngBlip:
        picture_.pending.kind = PictureKind::Png;
        break;
    case Kw::JpegBlip:
        picture_.pending.kind = PictureKind::Jpeg;
        break;
    case Kw::DibBitmap:
        picture_.pending.kind = PictureKind::Dib;
        break;
    case Kw::OtherPicture:
        picture_.pending.kind = PictureKind::Other;
        break;
    case Kw::PicW: // the picture's own size is in its data
    case Kw::PicH:
        break;
    case Kw::PicWGoal:
        picture_.pending.goalw = value;
        break;
    case Kw::PicHGoal:
        picture_.pending.goalh = value;
        break;
    case Kw::PicScaleX:
        picture_.pending.scalex = value;
        break;
    case Kw::PicScaleY:
        picture_.pending.scaley = value;
        break;
    case Kw::Field:
        fields_.emplace_back();
        g.field = int(fields_.size() - 1);
        break;
    case Kw::FldInst:
        if (g.dest != Dest::Text || g.field < 0)
            skipGroup();
        else
            g.dest = Dest::FieldInstruction;
        break;
    case Kw::FldRslt:
        if (g.dest == Dest::FieldInstruction) {
            skipGroup();
        } else if (g.field >= 0) {
            const QString target = hyperlinkTarget(fields_[size_t(g.field)]);
            if (!target.isEmpty()) {
                read_.hrefs.append(target);
                g.chr.href = int(read_.hrefs.size() - 1);
            }
        }
        break;
    case Kw::Object:
        if (g.dest == Dest::Text) g.dest = Dest::Suppressed;
        break;
    case Kw::Result:
        if (g.dest == Dest::Suppressed) g.dest = Dest::Text;
        break;
    case Kw::Shp:
        if (g.dest != Dest::Text) break;
        g.dest = Dest::Suppressed;
        shapes_.emplace_back();
        g.shape = int(shapes_.size() - 1);
        break;
    case Kw::ShpInst:
        if (g.shape < 0) skipGroup();
        break;
    case Kw::ShpLeft:
    case Kw::ShpTop:
    case Kw::ShpRight:
    case Kw::ShpBottom:
        if (g.shape >= 0) {
            Shape& s = shapes_[size_t(g.shape)];
            (kw == Kw::ShpLeft    ? s.left
             : kw == Kw::ShpTop   ? s.top
             : kw == Kw::ShpRight ? s.right
                                  : s.bottom) = param.value_or(0);
        }
        break;
    case Kw::Sn:
        if (g.shape < 0 || g.dest != Dest::Suppressed) {
            skipGroup();
            break;
        }
        shapes_[size_t(g.shape)].propertyName.clear();
        g.dest = Dest::ShapeName;
        break;
    case Kw::Sv:
        // Of a shape's values only its picture ("pib") is shown; the fill picture and the rest
        // are not.
        if (g.shape < 0 || g.dest != Dest::Suppressed ||
            shapes_[size_t(g.shape)].propertyName.trimmed() != QLatin1String("pib") ||
            shapes_[size_t(g.shape)].pictureTaken)
            skipGroup();
        else
            g.dest = Dest::ShapePicture;
        break;
    case Kw::ShpRslt:
        // The result is what older readers show instead of the shape: taken only when the
        // shape gave no picture or text of its own.
        if (g.dest != Dest::Suppressed) break;
        if (g.shape >= 0 && (shapes_[size_t(g.shape)].pictureTaken || shapes_[size_t(g.shape)].textTaken))
            skipGroup();
        else
            g.dest = Dest::Text;
        break;
    case Kw::ShpPict:
        break;
    case Kw::ShpTxt: // a shape's own text
        if (g.shape < 0)
            skipGroup();
        else
            startBox(shapes_[size_t(g.shape)]);
        break;
    case Kw::DrawingObject: // the older form of a shape, alone or as a shape's result
        if (g.dest != Dest::Text && g.dest != Dest::Suppressed) {
            skipGroup();
            break;
        }
        g.dest = Dest::Suppressed;
        if (g.shape < 0) {
            shapes_.emplace_back();
            g.shape = int(shapes_.size() - 1);
        }
        break;
    case Kw::BoxText: // the text of a drawing object's text box
        if (g.shape < 0)
            skipGroup();
        else
            startBox(shapes_[size_t(g.shape)]);
        break;
    }
}

// A picture's data has ended: kept to be decoded with the document's other pictures.
void Reader::finishPicture(const Group& g) {
    pictureOpen_ = false;
    Picture pic = std::exchange(picture_, Picture{});
    if (pic.pending.kind == PictureKind::None || pic.pending.kind == PictureKind::Other) return;
    // A shape's picture fills the shape's frame, whose twips are rounded from other units:
    // shown in whole pixels.
    if (pic.shape >= 0) {
        Shape& shape = shapes_[size_t(pic.shape)];
        shape.pictureTaken = true;
        const qint64 w = qint64(shape.right) - shape.left, h = qint64(shape.bottom) - shape.top;
        if (pic.pending.goalw <= 0 && w > 0)
            pic.pending.goalw = int(std::min<qint64>(qRound64(w / 15.0) * 15, MaxParameter));
        if (pic.pending.goalh <= 0 && h > 0)
            pic.pending.goalh = int(std::min<qint64>(qRound64(h / 15.0) * 15, MaxParameter));
    }
    // The memory its pixels will take, as the picture will be kept.
    const QSize size = pictureSize(pic.pending.kind, pic.pending.data);
    if (size.isValid())
        picturePixels_ = std::min(PictureBudget, picturePixels_ + std::min(MaxPicturePixels, qint64(size.width()) *
                                                                                               size.height()));
    read_.pictures.push_back(std::move(pic.pending));
    add(roomIn(g), Run::picture(keyOf(g.chr), read_.pictures.size() - 1));
    counted();
}

} // namespace rtf
