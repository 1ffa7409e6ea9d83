#pragma once
#include "richtext/richtext.h"
#include "textwork/selectioncopy.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;
class QTextEdit;
class QThread;

// A paste into the word processor's text, made where its cost allows.
namespace pasting {

// The pictures a selection takes with it, beside its markup (which only names them).
inline const QString PicturesFormat = QStringLiteral("application/x-taudrin-pictures");
constexpr int MostPictures = 1000;
// The pictures of that form, decoded (none when it holds more than MostPictures or can't be read).
QHash<QString, QImage> picturesOf(const QByteArray& bytes);

// The steps of a paste on the text it put in (positions start..end), within the paste's step to
// undo: sizes relative to the page or in pixels become the points they show at (the size tools step
// from them, and a save keeps them); each picture gets a name of its own (the name it had may stand
// for another picture of the document, or for none), added to the document's resources and
// returned with its picture; long stretches without a place to break get the layout's breaks.
QHash<QString, QImage> finishPasted(QTextDocument& doc, int start, int end,
                                    const QHash<QString, QImage>& pictures);

// A selection of the word processor's, as it lies on the clipboard: each of its forms (text,
// markup, ODF, its pictures) is made only when asked for, alone. A paste in this program asks for
// its markup only, where Qt's own holder made all three text forms at once (seconds for a long
// document), and a selection is offered to other programs at every change.
class OwnSelection : public QMimeData {
public:
    // The pictures are shared with the document's, not copied.
    OwnSelection(QTextDocumentFragment fragment, QHash<QString, QImage> pictures);
    // A long selection, copied in steps into a document of its own: pasted here from that document.
    OwnSelection(std::shared_ptr<const QTextDocument> copy, QHash<QString, QImage> pictures);
    // One made only when first asked for (what the selection holds then, nothing once its document
    // has changed or gone): a long selection offered to other programs at each change.
    using Made = std::pair<QTextDocumentFragment, QHash<QString, QImage>>;
    explicit OwnSelection(std::function<Made()> later);
    QStringList formats() const override;
    bool hasFormat(const QString& format) const override;
    // One made only when asked for is made now (a copy to the clipboard that came another way).
    void makeNow() const {
        if (later_) fragment();
    }
    // The copy made in steps, if it is one, and its pictures.
    std::shared_ptr<const QTextDocument> copy() const { return copy_; }
    const QHash<QString, QImage>& pictures() const { return pictures_; }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    const QTextDocumentFragment& fragment() const;
    mutable QTextDocumentFragment fragment_;
    std::shared_ptr<const QTextDocument> copy_;
    mutable QHash<QString, QImage> pictures_;
    mutable std::function<Made()> later_;
    mutable QHash<QString, QVariant> made_;
};

// What a paste of clipboard content takes from it, when it can be made aside: its markup when the box
// takes rich text, else its text, and its pictures.
struct Content {
    bool rich = false;
    QString markup;
    QString text;
    QByteArray pictures;
    // What it costs to make and put in, about: its characters, each paragraph of text counted as 40 more
    // (a 12-letter line costs about as much as 50 letters of a long paragraph); markup counts its
    // characters, which grow with its paragraphs.
    qsizetype weight() const;
    // Below both, a paste is made at once on the window's thread. Just below, on the release build
    // (bench_openaside --paste-costs): a list of 25,000 characters as text (weight 88,760) or of 10,000
    // as markup (97,962) held the window 27-35 ms, 50,000 characters of a novel 21-27 ms; pastes of
    // 200,000 characters held it up to a second.
    static constexpr qsizetype AsideWeight = 100'000;
    static constexpr qsizetype AsidePictureBytes = 1'000'000;
    bool large() const;
};
// Content that the text area would paste as markup or text, as it would take it (null for forms
// it takes otherwise, Markdown or its own rich text).
std::optional<Content> contentOf(const QMimeData& source, bool acceptRichText);

} // namespace pasting

// A large paste into a text area, made on a thread of its own: the text or markup made into a
// document with the caret's letters (for text), its sizes made points, its pictures decoded and
// named, its long stretches broken, and its height measured at the width the area lays out. Too
// tall for the area with the document it goes into, it is refused. Else it is put in at the
// caret, in place of the selection, in short steps between which the window goes on, each step a
// part of one step to undo. The document must not change meanwhile. finished() tells when it is
// over (put in, refused, or given up because the document went).
class PasteAside : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Working, Pasted, Refused, Cancelled };

    PasteAside(QTextEdit& box, pasting::Content content, qreal layoutWidth, QObject* parent = nullptr);
    // The program's own copy of a long selection: copied again in steps on this thread (the copy
    // stays on the clipboard), then measured aside, with no markup made.
    PasteAside(QTextEdit& box, std::shared_ptr<const QTextDocument> own, QHash<QString, QImage> pictures,
               qreal layoutWidth, QObject* parent = nullptr);
    // Waits for the thread, which is told to stop first.
    ~PasteAside() override;

    Outcome outcome() const { return outcome_; }
    // How far it has come, in thousandths.
    int permille() const;
    // Stops it: what it put in goes, and the document, its caret, its changed state and its steps to
    // undo are as they were (with restore). It then goes, once its thread has ended, without
    // being waited for: until then it belongs to the application.
    void cancelAndLetGo(bool restore = true);

Q_SIGNALS:
    void finished();

private:
    static constexpr qint64 StepMs = 20;
    void takeCaret(QTextEdit& box);
    void startWorker(std::optional<pasting::Content> content, QHash<QString, QImage> pictures,
                     qreal layoutWidth);
    void prepared();
    void insertAStep();
    void end(Outcome outcome);
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> worker_;
    QPointer<QTextEdit> box_;
    QPointer<QTextDocument> doc_;
    Outcome outcome_ = Outcome::Working;
    int anchor_ = 0, position_ = 0; // the selection it replaces
    bool wasModified_ = false;
    int undoSteps_ = 0;
    // Putting it in: the document made aside, where it is cut, and how far it has gone.
    std::unique_ptr<QTextDocument> made_;
    QTimer inserting_;
    QTextCursor into_;
    int start_ = -1; // where it goes in the document, once it has begun
    size_t nextPiece_ = 0;
    size_t batch_ = 1; // pieces put in at once
    // The own copy being copied again before it goes aside.
    std::shared_ptr<const QTextDocument> own_;
    std::unique_ptr<SelectionCopier> copier_;
};

#ifdef TAUDRIN_TEST_SEAMS
// The test build's hooks: called on the paste's thread at each report of its progress, before it
// asks whether to go on, so that a test can hold it there (empty to take it away); and whether a
// large paste is made aside (else it is made at once, as a small one).
void setPasteProgressSeam(std::function<void(int permille)> seam);
void setPastesGoAside(bool aside);
#endif
