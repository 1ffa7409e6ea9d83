#pragma once
#include "richtext/richtext.h"
#include "textwork/pasteaside.h"
#include "textwork/selectioncopy.h"

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QTextCursor;
class QTextDocumentFragment;

// The word processor's text area: a rich-text editor that also pastes pictures from the
// clipboard, and reports a Ctrl+click on a link.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Opens a rich-text document in place of the one shown (refused, and the shown one stays, when
    // the file can't be read as one or holds more than it may). The caret goes to its start, with
    // nothing to undo.
    rtf::Outcome openDocument(const QString& path);
    // Shows a document made elsewhere (with the box's default font and margin, on the box's
    // thread) in place of the one shown, as openDocument does; the box takes it. It shows at once
    // and is laid out in steps: one that proves taller than the box can show goes, the one shown
    // before comes back, and documentRefused tells. Keys typed meanwhile wait for the layout to end,
    // and go with the document refused. One known to fit at the box's width (fitsAtWidth, from
    // rtf::shownHeightAtMost) is not on trial: keys go straight in.
    void showDocument(std::unique_ptr<QTextDocument> fresh, qreal fitsAtWidth = 0);
    // Whether the box is still laying out the document shown (just shown, or at a new width).
    bool layingOut() const { return layingOut_.isActive(); }
    // Whether the document shown may yet be refused.
    bool onTrial() const { return onTrial_; }

    // The picture at the caret, replacing the selection.
    void insertPicture(const QImage& picture);
    // Whether a paste of this clipboard content puts in its picture rather than its text.
    static bool pastesAsPicture(const QMimeData* source);
    // A large paste is made aside and put in in steps (PasteAside), between pasteStarted and
    // pasteEnded; the box takes no edits meanwhile (keys are dropped).
    bool pasting() const { return paste_ != nullptr; }
    int pastePermille() const;
    // Stops the paste under way, if any: the document is as it was before it.
    void cancelPaste();
    // Copy and cut put the selection on the clipboard as QTextEdit's would; a long one is copied
    // in steps (SelectionCopier) between copyStarted and copyEnded (copied false when it was
    // cancelled or the document changed), and a cut takes it out only once it is copied. Qt's keys, its menu
    // and the tools come here.
    void copy();
    // Keys and typed text held elsewhere meanwhile (during a copy), taken in their order.
    void takeInput(std::vector<std::unique_ptr<QEvent>> input);
    void cut();
    bool copying() const { return copier_ != nullptr; }
    int copyPermille() const;
    // Stops the copy under way, if any: the clipboard and the document stay as they were.
    void cancelCopy();

Q_SIGNALS:
    void linkOpened(const QUrl& url);
    // A paste was refused: laid out, the document would be taller than the box can show.
    void pasteRefused();
    void pasteStarted();
    void pasteEnded();
    void copyStarted();
    void copyEnded(bool copied);
    // The document shown last was refused once laid out (Lines): the one before it is back.
    void documentRefused(rtf::Refusal why);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selection's forms for the clipboard, without the layout's breaks, and its pictures.
    static pasting::OwnSelection::Made selectionAsWritten(const QTextCursor& selection);
    void copyOrCut(bool cut);
    void copyAStep();
    std::unique_ptr<SelectionCopier> copier_;
    QTimer copying_;
    QHash<QString, QImage> copiedPictures_;
    bool cutting_ = false;
    int copiedFrom_ = 0, copiedTo_ = 0;
    // The width the box lays its document out at: its own, or unwrapped.
    qreal layoutWidth() const;
    // The height of what a paste puts in, laid out as the box would lay it out.
    qreal pastedHeight(const QMimeData* source) const;
    // The document's height as its layout last told it, which typing keeps within the limit.
    void watchHeight();
    qreal laidOutHeight_ = 0;
    // The rest of a document shown is laid out in short steps, one at each turn of the window's
    // events, from the top, in place of Qt's own steps (whose timer is held meanwhile): those grow
    // to 200,000 characters (0.6 s for a list), and a jump to the end lays out all the rest at
    // once. A jump to the end waits for the last step. The box's steps lay it out again at each
    // new width.
    // Past MaxShownHeight a document just shown goes: Qt's own steps, which never run meanwhile,
    // would hold the window for good past TextAreaHeightLimit. One kept that a narrower box would
    // lay out that tall stays laid out at the last width it fitted (fixedAtFittedWidth).
    void layOutAStep(bool mayRefuse = true);
    // Shows the document and starts laying it out; one on trial goes if it proves too tall.
    // fitsAt: the width it is known to fit at, when it is taken on that word.
    void take(std::unique_ptr<QTextDocument> doc, bool onTrial, qreal fitsAt = 0);
    // Stops laying out the document shown and puts back the one before it (or an empty one).
    void refuseShown();
    // The steps found the document taller than it may be at the box's width.
    void tooTall();
    // The document shown before the one being laid out, kept until that one is known to fit.
    std::unique_ptr<QTextDocument> previous_;
    qreal previousFittedWidth_ = 0; // the width it was laid out at
    // Where the user was in a document: a refused one's predecessor comes back there, once laid
    // out that far (placing it sooner would lay the rest out at once); keys wait for it.
    struct Spot {
        int anchor = 0, position = 0, scrollX = 0, scrollY = 0;
    };
    Spot previousSpot_;
    std::optional<Spot> comingBack_;
    void bringBack();
    QTimer layingOut_;
    int laidOutBlocks_ = 0;
    qreal stepsWidth_ = 0;  // the width laidOutBlocks_ were laid out at
    qreal fittedWidth_ = 0; // the last width the whole document was laid out at within the limit
    bool onTrial_ = false;  // the document shown may yet be refused
    // Kept on the word that it fits at fittedWidth_, not yet laid out whole: should the word prove
    // wrong at that width, it goes as one on trial does (the one before is still aside).
    bool onWord_ = false;
    bool endWaits_ = false; // a jump to the end waits for the last step
    // Keys (and what an input method writes) while the document shown may yet go, or after a
    // jump to the end that waits: taken in their order once the layout is done, or dropped with
    // the document refused.
    std::vector<std::unique_ptr<QEvent>> heldInput_;
    // A document shown, known to fit or not, until its first layout ends: a key typed while Qt's
    // layout waits for the box's steps can leave Qt taking its layout as ended short of the end.
    // Keys typed during a copy wait for it too: Ctrl+C and Ctrl+V at once paste what it copied.
    bool holdsInput() const {
        return copier_ || (layingOut_.isActive() && (onTrial_ || onWord_ || endWaits_ || comingBack_));
    }
    void takeHeldInput();
    // The busy cursor over the text while keys wait, the one before it back once they are taken.
    void showHolding();
    std::optional<QCursor> cursorBeforeHolding_;
    // Steps at once, for a jump to the end.
    void layOutAtOnce();
    // Paragraphs the user adds after a document's notes stay in its own text.
    void keepNewParagraphsOutOfNotes(QTextDocument* doc);
    bool userEdit_ = false; // an edit of the user's (not an undo or a redo) is ending
    void pasteAside(pasting::Content content);
    void watchPaste();
    PasteAside* paste_ = nullptr;
};
