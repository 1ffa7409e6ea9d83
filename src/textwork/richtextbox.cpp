#include "textwork/richtextbox.h"
#include "platform/workcount.h"
#include "richtext/richtext.h"
#include "richtext/shownheight.h"
#include "textwork/log.h"
#include "textwork/pasteaside.h"
#include "textwork/textfragments.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <utility>

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    keepNewParagraphsOutOfNotes(document());
    watchHeight();
    // Shown at all times: one that comes as the text passes the box's height narrows the box,
    // which lays the whole document out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document()->documentLayout()->installEventFilter(this);
    layingOut_.setInterval(0);
    connect(&layingOut_, &QTimer::timeout, this, [this] { layOutAStep(); });
    // A long selection made only when asked for is meant for the selection of X11 and for drags: a
    // copy of it that came by way of QTextEdit itself is made at once, before the document changes.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard) return;
        if (const auto* own =
                dynamic_cast<const pasting::OwnSelection*>(QGuiApplication::clipboard()->mimeData()))
            own->makeNow();
    });
}

RichTextBox::~RichTextBox() {
    // The document goes with the box: what a paste put in need not be taken out.
    if (paste_) paste_->cancelAndLetGo(false);
}

void RichTextBox::layOutAStep(bool mayRefuse) {
    // A step ends once it has taken a few hundredths of a second; a paragraph is laid out whole,
    // at most MaxParagraphLength characters (about a fifth of a second). The height is checked
    // after each paragraph: laid out block by block the layout goes on past Qt's limit, so the
    // document can go before anything else lays it out further.
    constexpr qint64 StepMs = 20;
    // A document kept may be as tall as typing makes it (MaxTypedHeight and a line).
    const qreal most =
        onTrial_ ? rtf::MaxShownHeight : (rtf::MaxTypedHeight + rtf::TextAreaHeightLimit) / 2.0;
    QElapsedTimer step;
    step.start();
    if (laidOutHeight_ > most) { // laid out further by a paint or the caret
        if (mayRefuse) tooTall();
        return;
    }
    // A new width (the box resized) has Qt lay the document out again from the top.
    if (const qreal width = document()->pageSize().width(); width != stepsWidth_) {
        stepsWidth_ = width;
        laidOutBlocks_ = 0;
    }
    QAbstractTextDocumentLayout* const layout = document()->documentLayout();
    QTextBlock b = document()->findBlockByNumber(laidOutBlocks_);
    qreal bottom = 0;
    for (; b.isValid() && !step.hasExpired(StepMs); b = b.next(), ++laidOutBlocks_) {
        bottom = layout->blockBoundingRect(b).bottom();
        if (bottom > most) {
            if (mayRefuse) tooTall(); // else the next step finds it again
            return;
        }
    }
    if (b.isValid()) {
        // The text area sizes its scroll bar to what is laid out when told the size changed (no
        // shorter than it was, which would move the view of a document laid out again).
        Q_EMIT layout->documentSizeChanged(QSizeF(stepsWidth_, std::max(bottom, laidOutHeight_)));
        bringBack();
        return;
    }
    if (layout->documentSize().height() > most) {
        if (mayRefuse) tooTall();
        return;
    }
    layingOut_.stop();
    fittedWidth_ = stepsWidth_;
    onTrial_ = false;
    onWord_ = false;
    // It fits: the one shown before goes.
    if (previous_) previous_.release()->deleteLater();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    endWaits_ = false;
    bringBack();
    takeHeldInput();
}

void RichTextBox::bringBack() {
    if (!comingBack_) return;
    const Spot spot = *comingBack_;
    const int last = document()->characterCount() - 1;
    const int anchor = std::clamp(spot.anchor, 0, last), position = std::clamp(spot.position, 0, last);
    if (layingOut_.isActive() &&
        (laidOutBlocks_ <= document()->findBlock(std::max(anchor, position)).blockNumber() ||
         verticalScrollBar()->maximum() < spot.scrollY))
        return;
    comingBack_.reset();
    QTextCursor caret(document());
    caret.setPosition(anchor);
    caret.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(caret);
    horizontalScrollBar()->setValue(spot.scrollX);
    verticalScrollBar()->setValue(spot.scrollY);
    takeHeldInput();
}

void RichTextBox::takeInput(std::vector<std::unique_ptr<QEvent>> input) {
    for (std::unique_ptr<QEvent>& event : input)
        heldInput_.push_back(std::move(event));
    takeHeldInput();
}

void RichTextBox::takeHeldInput() {
    // In their order; one that starts holding again (a jump to the end) holds those after it.
    for (const std::unique_ptr<QEvent>& input : std::exchange(heldInput_, {})) {
        if (holdsInput()) {
            heldInput_.push_back(std::unique_ptr<QEvent>(input->clone()));
        } else if (input->type() == QEvent::InputMethod) {
            inputMethodEvent(static_cast<QInputMethodEvent*>(input.get()));
        } else {
            keyPressEvent(static_cast<QKeyEvent*>(input.get()));
        }
    }
    showHolding();
}

void RichTextBox::showHolding() {
    if (!heldInput_.empty() && !cursorBeforeHolding_) {
        cursorBeforeHolding_ = viewport()->cursor();
        viewport()->setCursor(Qt::BusyCursor);
    } else if (heldInput_.empty() && cursorBeforeHolding_) {
        viewport()->setCursor(*std::exchange(cursorBeforeHolding_, std::nullopt));
    }
}

void RichTextBox::tooTall() {
    // Kept on a word that proves wrong at the width it was given for: it goes, as on trial.
    if (onTrial_ || (onWord_ && stepsWidth_ >= fittedWidth_)) {
        refuseShown();
        return;
    }
    // Kept: laid out again at the last width it fitted, the box showing part of its lines' width,
    // until it is wide enough again (resizeEvent).
    if (fittedWidth_ <= stepsWidth_) {
        // Already that tall at its widest (pictures put in): left as it is laid out.
        qCWarning(lcWordProcessor) << "document taller than the text area shows at" << stepsWidth_;
        layingOut_.stop();
        endWaits_ = false;
        takeHeldInput();
        return;
    }
    qCInfo(lcWordProcessor) << "document kept at the width it fitted:" << fittedWidth_;
    setLineWrapColumnOrWidth(qRound(fittedWidth_)); // first: the mode lays it out at that width
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    laidOutBlocks_ = 0;
    stepsWidth_ = document()->pageSize().width();
}

void RichTextBox::resizeEvent(QResizeEvent* event) {
    const qreal before = document()->pageSize().width();
    const bool laidOut = !layingOut_.isActive();
    if (lineWrapMode() == QTextEdit::FixedPixelWidth && event->size().width() >= lineWrapColumnOrWidth())
        setLineWrapMode(QTextEdit::WidgetWidth);
    QTextEdit::resizeEvent(event);
    if (event->oldSize().width() == event->size().width() && document()->pageSize().width() == before) return;
    // Qt lays the document out again from the top, past its height limit if it is narrower now:
    // the box's steps take over, from the top.
    if (laidOut && before > 0) fittedWidth_ = before;
    laidOutBlocks_ = 0;
    stepsWidth_ = document()->pageSize().width();
    layingOut_.start();
}

void RichTextBox::refuseShown() {
    qCWarning(lcWordProcessor) << "document refused: taller than the text area shows";
    layingOut_.stop();
    // A paste into it goes with it (made from the toolbar while it was on trial).
    if (paste_) {
        std::exchange(paste_, nullptr)->cancelAndLetGo(false);
        Q_EMIT pasteEnded();
    }
    QTextDocument* const refused = document();
    const bool hadOne = previous_ != nullptr;
    std::unique_ptr<QTextDocument> back = std::move(previous_);
    if (!back) {
        back = std::make_unique<QTextDocument>();
        back->setDefaultFont(refused->defaultFont());
        back->setDocumentMargin(refused->documentMargin());
    }
    const qreal fitted = std::exchange(previousFittedWidth_, 0);
    take(std::move(back), false);
    fittedWidth_ = fitted;
    if (hadOne) {
        comingBack_ = previousSpot_;
        layOutAStep(false); // a short one is back at once
    }
    // At once, with its layout, whose own steps would otherwise run again once no longer held.
    delete refused;
    Q_EMIT documentRefused(rtf::Refusal::Lines);
}

void RichTextBox::watchHeight() {
    laidOutHeight_ = 0;
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF& size) { laidOutHeight_ = size.height(); });
}

qreal RichTextBox::layoutWidth() const {
    return lineWrapMode() == QTextEdit::WidgetWidth ? viewport()->width() : -1;
}

void RichTextBox::keepNewParagraphsOutOfNotes(QTextDocument* doc) {
    // A new step on the undo stack is told just before the change it made: an undo or a redo
    // puts back what was, and is left alone.
    connect(doc, &QTextDocument::undoCommandAdded, this, [this] { userEdit_ = true; });
    connect(doc, &QTextDocument::contentsChange, this, [this, doc](int position, int, int added) {
        if (std::exchange(userEdit_, false)) rtf::keepNewParagraphsOutOfNotes(*doc, position, added);
    });
}

rtf::Outcome RichTextBox::openDocument(const QString& path) {
    // Read into a document of its own and shown once whole: the text area lays out a new
    // document a screen at a time as it is shown, where it would lay out every change to the
    // one it shows at once.
    auto fresh = std::make_unique<QTextDocument>(this);
    fresh->setDefaultFont(document()->defaultFont());
    fresh->setDocumentMargin(document()->documentMargin());
    if (const rtf::Outcome loaded = rtf::load(path, *fresh); !loaded) return loaded;
    showDocument(std::move(fresh));
    return {};
}

void RichTextBox::showDocument(std::unique_ptr<QTextDocument> fresh, qreal fitsAtWidth) {
    if (!fresh) return;
    cancelPaste();
    cancelCopy();
    // Known to fit only at the width the box lays it out at now (take gives it the box's own).
    const qreal fitsAt = fitsAtWidth > 0 && fitsAtWidth == viewport()->width() ? fitsAtWidth : 0;
    QTextDocument* const old = document();
    if (onTrial_) {
        // Not yet known to fit: it goes, and the one before it stays aside.
        take(std::move(fresh), fitsAt == 0, fitsAt);
        delete old;
        return;
    }
    // Kept aside until the fresh one is laid out within the height the box shows (the text area's
    // first document is its own, which it would delete once replaced).
    disconnect(old, &QTextDocument::undoCommandAdded, this, nullptr);
    disconnect(old, &QTextDocument::contentsChange, this, nullptr);
    disconnect(old->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, nullptr);
    old->documentLayout()->installEventFilter(this);
    old->setParent(nullptr);
    const QTextCursor caret = textCursor();
    previousSpot_ = {caret.anchor(), caret.position(), horizontalScrollBar()->value(),
                     verticalScrollBar()->value()};
    previous_.reset(old);
    previousFittedWidth_ = layingOut_.isActive() ? fittedWidth_ : old->pageSize().width();
    take(std::move(fresh), fitsAt == 0, fitsAt);
}

void RichTextBox::take(std::unique_ptr<QTextDocument> doc, bool onTrial, qreal fitsAt) {
    doc->setParent(this);
    keepNewParagraphsOutOfNotes(doc.get());
    // An empty page holds Qt's layout until the text area gives the document its width, so that
    // it is laid out once: with a width it was laid out as the text area took it and again as it
    // gave it the same width (a long paragraph whole each time), and with none a paragraph a line
    // (two seconds for 20 MB in long paragraphs).
    doc->setPageSize(QSizeF(0, 0));
    // The caret's paragraph keeps what its layout measured: the first paint places the caret in
    // it, which would measure a long one's letters again from nothing.
    doc->begin().layout()->setCacheEnabled(true);
    setDocument(doc.release());
    // Its own width: the one a narrower box kept the document before at goes with it.
    setLineWrapMode(QTextEdit::WidgetWidth);
    watchHeight();
    laidOutBlocks_ = 0;
    stepsWidth_ = document()->pageSize().width();
    onTrial_ = onTrial;
    // Known to fit there: a narrower box keeps it at that width (tooTall), as one laid out whole.
    fittedWidth_ = fitsAt;
    onWord_ = fitsAt > 0;
    endWaits_ = false;
    comingBack_.reset();
    heldInput_.clear();
    showHolding();
    layingOut_.start();
    document()->documentLayout()->installEventFilter(this);
    // A short document is known to fit at once, and keys typed straight after it shows go into it;
    // one refused goes only at the next step, once whoever showed it has seen it shown.
    if (onTrial || onWord_) layOutAStep(false);
}

bool RichTextBox::eventFilter(QObject* watched, QEvent* event) {
    // Qt's steps on the one aside, which a narrower box may have left half laid out, are held too.
    if (event->type() == QEvent::Timer &&
        ((layingOut_.isActive() && watched == document()->documentLayout()) ||
         (previous_ && watched == previous_->documentLayout())))
        return true;
    return QTextEdit::eventFilter(watched, event);
}

void RichTextBox::insertPicture(const QImage& picture) {
    if (picture.isNull()) return;
    // A name of its own, so that a later picture never takes this one's place in the document.
    const QString name = QStringLiteral("picture:%1").arg(picture.cacheKey());
    document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    QTextCursor c = textCursor();
    c.insertImage(format);
    setTextCursor(c);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    // A long selection is offered to other programs' selection (at each change, on X11) and to a
    // drag made only once they ask, while the document is as it was: at each change it would
    // hold the window most of a second. A copy or a cut of one never comes here (copyOrCut).
    if (selectionWeight(*document(), selection.selectionStart(), selection.selectionEnd()) >= LongSelection) {
        return new pasting::OwnSelection(
            [selection, doc = QPointer<const QTextDocument>(document()), revision = document()->revision()] {
                if (!doc || doc->revision() != revision) return pasting::OwnSelection::Made();
                return selectionAsWritten(selection);
            });
    }
    auto [fragment, pictures] = selectionAsWritten(selection);
    return new pasting::OwnSelection(std::move(fragment), std::move(pictures));
}

namespace {
QHash<QString, QImage> picturesOf(const QTextDocument& doc, int start, int end) {
    QHash<QString, QImage> pictures;
    for (const auto& [at, name] : textfragments::picturesBetween(&doc, start, end)) {
        if (pictures.contains(name) || pictures.size() >= pasting::MostPictures) continue;
        const QImage picture = qvariant_cast<QImage>(doc.resource(QTextDocument::ImageResource, QUrl(name)));
        if (!picture.isNull()) pictures.insert(name, picture);
    }
    return pictures;
}
} // namespace

pasting::OwnSelection::Made RichTextBox::selectionAsWritten(const QTextCursor& selection) {
    const QTextDocument* const doc = selection.document();
    const int start = selection.selectionStart(), end = selection.selectionEnd();
    workcount::atLeast(workcount::Work::LargestCopyAtOnce, end - start);
    QHash<QString, QImage> pictures = picturesOf(*doc, start, end);
    // The breaks put into long stretches for the layout stay out of what other programs, and
    // this one, take: the selection without them.
    bool breaks = false;
    textfragments::forFragmentsBetween(doc, start, end, [&](const QTextFragment& fragment, int, int) {
        breaks = breaks || fragment.charFormat().boolProperty(rtf::LayoutBreak);
    });
    if (!breaks) return {selection.selection(), std::move(pictures)};
    QTextDocument written;
    written.setDefaultFont(doc->defaultFont());
    QTextCursor(&written).insertFragment(selection.selection());
    dropLayoutBreaks(written, 0, written.characterCount());
    return {QTextDocumentFragment(&written), std::move(pictures)};
}

void RichTextBox::copy() {
    copyOrCut(false);
}

void RichTextBox::cut() {
    copyOrCut(true);
}

void RichTextBox::copyOrCut(bool cut) {
    if (copier_ || paste_) return;
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection() || (cut && isReadOnly())) return;
    const int start = selection.selectionStart(), end = selection.selectionEnd();
    if (selectionWeight(*document(), start, end) < LongSelection) {
        auto [fragment, pictures] = selectionAsWritten(selection);
        QGuiApplication::clipboard()->setMimeData(
            new pasting::OwnSelection(std::move(fragment), std::move(pictures)));
        if (cut) {
            QTextCursor c = textCursor();
            c.removeSelectedText();
            setTextCursor(c);
        }
        return;
    }
    copier_ = std::make_unique<SelectionCopier>(*document(), start, end);
    copiedPictures_ = picturesOf(*document(), start, end);
    cutting_ = cut;
    copiedFrom_ = start;
    copiedTo_ = end;
    copying_.setInterval(0);
    disconnect(&copying_, &QTimer::timeout, this, nullptr);
    connect(&copying_, &QTimer::timeout, this, &RichTextBox::copyAStep);
    copying_.start();
    Q_EMIT copyStarted();
}

void RichTextBox::copyAStep() {
    constexpr qint64 StepMs = 20;
    if (!copier_->copySome(StepMs)) return;
    copying_.stop();
    const std::unique_ptr<SelectionCopier> done = std::move(copier_);
    if (done->changed()) { // an edit meanwhile: what it copied is no longer the selection
        heldInput_.clear();
        showHolding();
        Q_EMIT copyEnded(false);
        return;
    }
    std::shared_ptr<const QTextDocument> copy(done->take());
    QGuiApplication::clipboard()->setMimeData(
        new pasting::OwnSelection(copy, std::exchange(copiedPictures_, {})));
    if (cutting_) {
        QTextCursor c(document());
        c.setPosition(copiedFrom_);
        c.setPosition(copiedTo_, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        setTextCursor(c);
    }
    Q_EMIT copyEnded(true);
}

int RichTextBox::copyPermille() const {
    return copier_ ? copier_->permille() : 0;
}

void RichTextBox::cancelCopy() {
    if (!copier_) return;
    qCInfo(lcWordProcessor) << "copy cancelled";
    copying_.stop();
    copier_.reset();
    copiedPictures_.clear();
    heldInput_.clear();
    showHolding();
    Q_EMIT copyEnded(false);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event) {
    // Its copy and cut are the box's, which copy a long selection in steps.
    QMenu* const menu = createStandardContextMenu(event->pos());
    for (QAction* action : menu->actions()) {
        const bool copies = action->objectName() == QLatin1String("edit-copy");
        if (!copies && action->objectName() != QLatin1String("edit-cut")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, copies ? &RichTextBox::copy : &RichTextBox::cut);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool RichTextBox::pastesAsPicture(const QMimeData* source) {
    if (!source->hasImage()) return false;
    // A spreadsheet's cells come with a picture of themselves beside their text: the text is
    // what is meant. A picture copied from a web page comes with markup that only names it.
    if (!source->hasHtml()) return true;
    const QString html = source->html();
    return html.contains(QLatin1String("<img"), Qt::CaseInsensitive) ||
           QTextDocumentFragment::fromHtml(html).isEmpty();
}

qreal RichTextBox::pastedHeight(const QMimeData* source) const {
    // Made as the text area makes a paste (rich text as markup when it takes it, else the text
    // in the letters at the caret), and laid out apart.
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setDocumentMargin(0);
    QTextCursor into(&pasted);
    if (source->hasHtml() && acceptRichText())
        into.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
    else
        into.insertText(source->text(), textCursor().charFormat());
    rtf::breakLongRuns(pasted, 0, pasted.characterCount());
    qreal height = 0;
    rtf::measureShownHeight(pasted, layoutWidth(), {}, &height);
    return height;
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (paste_ || copier_) return; // one at a time: the document must not change under it
    // The program's own copy of a long selection goes in from its document, no markup made.
    if (const auto* own = dynamic_cast<const pasting::OwnSelection*>(source);
        own && own->copy() && acceptRichText()) {
        paste_ = new PasteAside(*this, own->copy(), own->pictures(), layoutWidth(), this);
        watchPaste();
        return;
    }
    // Measured before it goes in: laying out a paste past the height the text area can show
    // would hold the window in Qt itself. A large one is made and measured aside.
    if (!pastesAsPicture(source) && (source->hasText() || source->hasHtml())) {
        if (std::optional<pasting::Content> content = pasting::contentOf(*source, acceptRichText());
            content && content->large()) {
            pasteAside(std::move(*content));
            return;
        }
        const qreal shown = document()->documentLayout()->documentSize().height();
        if (shown + pastedHeight(source) > rtf::MaxShownHeight) {
            Q_EMIT pasteRefused();
            return;
        }
    }
    if (pastesAsPicture(source)) {
        insertPicture(qvariant_cast<QImage>(source->imageData()));
        return;
    }
    const QHash<QString, QImage> pictures = source->hasFormat(pasting::PicturesFormat)
                                                ? pasting::picturesOf(source->data(pasting::PicturesFormat))
                                                : QHash<QString, QImage>();
    const int start = textCursor().selectionStart();
    QTextEdit::insertFromMimeData(source);
    pasting::finishPasted(*document(), start, textCursor().position(), pictures);
}

void RichTextBox::pasteAside(pasting::Content content) {
    paste_ = new PasteAside(*this, std::move(content), layoutWidth(), this);
    watchPaste();
}

void RichTextBox::watchPaste() {
    connect(paste_, &PasteAside::finished, this, [this] {
        PasteAside* const done = std::exchange(paste_, nullptr);
        const bool refused = done->outcome() == PasteAside::Outcome::Refused;
        done->deleteLater();
        Q_EMIT pasteEnded();
        if (refused) Q_EMIT pasteRefused();
    });
    Q_EMIT pasteStarted();
}

int RichTextBox::pastePermille() const {
    return paste_ ? paste_->permille() : 0;
}

void RichTextBox::cancelPaste() {
    if (!paste_) return;
    qCInfo(lcWordProcessor) << "paste cancelled";
    std::exchange(paste_, nullptr)->cancelAndLetGo();
    Q_EMIT pasteEnded();
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
    // The user has chosen a place of their own.
    if (comingBack_) {
        comingBack_.reset();
        if (!holdsInput()) takeHeldInput();
    }
    QTextEdit::mousePressEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const QString anchor = anchorAt(event->position().toPoint());
        if (!anchor.isEmpty()) {
            Q_EMIT linkOpened(QUrl(anchor));
            event->accept();
            return;
        }
    }
    QTextEdit::mouseReleaseEvent(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    if (paste_) { // dropped: the document must not change under a paste
        event->accept();
        return;
    }
    if (holdsInput()) {
        heldInput_.emplace_back(event->clone());
        showHolding();
        event->accept();
        // A jump to the end hurries the layout: a short rest is laid out at once.
        if (event->matches(QKeySequence::MoveToEndOfDocument) ||
            event->matches(QKeySequence::SelectEndOfDocument))
            layOutAtOnce();
        return;
    }
    // After the keys held: a copy held with the selection it follows copies that selection.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        copyOrCut(event->matches(QKeySequence::Cut));
        event->accept();
        return;
    }
    // Near the height the text area can lay out, keys that add text do nothing: a line more past
    // it would hold the window for good.
    const bool adds =
        !event->text().isEmpty() && (event->text().at(0).isPrint() || event->key() == Qt::Key_Return ||
                                     event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab);
    if (adds && laidOutHeight_ > rtf::MaxTypedHeight && !isReadOnly()) {
        event->accept();
        return;
    }
    if (layingOut_.isActive() && (event->matches(QKeySequence::MoveToEndOfDocument) ||
                                  event->matches(QKeySequence::SelectEndOfDocument))) {
        // A long rest is laid out in its steps, the key and those after it waiting.
        endWaits_ = true;
        heldInput_.emplace_back(event->clone());
        showHolding();
        event->accept();
        layOutAtOnce();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::layOutAtOnce() {
    // Up to about five steps' time: the keys held go as soon as the layout is done.
    constexpr qint64 AtOnceMs = 100;
    QElapsedTimer clock;
    clock.start();
    while (layingOut_.isActive() && !clock.hasExpired(AtOnceMs))
        layOutAStep();
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (paste_) { // dropped, as keys are
        event->accept();
        return;
    }
    if (holdsInput()) {
        heldInput_.emplace_back(event->clone());
        showHolding();
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}
