/*
 * Puts large pastes into a text box without freezing the window. The pasted content, or a copy of
 * a selection that the program owns, is built into a separate QTextDocument on a worker thread,
 * given point sizes and its own picture names, measured, and cut into pieces. The window thread
 * then inserts those pieces a few milliseconds at a time from a zero-interval timer, all in one
 * undo step. Shared holds what the two threads exchange, with done as the handover point and
 * permille as progress. contentOf and Content::large decide what a paste holds and whether it goes
 * aside, and OwnSelection offers a selection's clipboard formats, making each only when it is
 * asked for.
 */
#include "textwork/pasteaside.h"
#include "platform/workcount.h"
#include "richtext/shownheight.h"
#include "textwork/log.h"
#include "textwork/textfragments.h"
#include "textwork/workerprogress.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <tuple>
#include <utility>
#include <vector>

namespace {
// Passed to reportProgress with each progress value the worker reports.
WorkerSeam pasteProgressSeam;
#ifdef TAUDRIN_TEST_SEAMS
// When tests turn this off, Content::large reports no paste as large.
std::atomic<bool> pastesGoAside_ = true;
#endif
} // namespace

#ifdef TAUDRIN_TEST_SEAMS
void setPasteProgressSeam(std::function<void(int permille)> seam) {
    pasteProgressSeam.set(std::move(seam));
}
void setPastesGoAside(bool aside) {
    pastesGoAside_ = aside;
}
#endif

namespace pasting {

QHash<QString, QImage> picturesOf(const QByteArray& bytes) {
    QHash<QString, QImage> pictures;
    // Pictures travel as a QDataStream-serialised hash of name to image, as retrieveData writes
    // them. A stream error or more than MostPictures entries drops them all rather than keep a
    // partial set.
    if (bytes.isEmpty()) return pictures;
    QDataStream in(bytes);
    in >> pictures;
    if (in.status() != QDataStream::Ok || pictures.size() > MostPictures) pictures.clear();
    return pictures;
}

namespace {
// Replaces relative and pixel font sizes in the range with the point size the font resolves to, so
// the size no longer depends on the document's default font. Ranges are gathered first and changed
// afterwards, because changing formats during the walk would split and merge the fragments being
// walked.
void sizeInPoints(QTextDocument& doc, QTextCursor& edit, int start, int end) {
    QList<std::pair<int, int>> relative;
    textfragments::forFragmentsBetween(&doc, start, end,
                                       [&](const QTextFragment& fragment, int from, int to) {
                                           const QTextCharFormat format = fragment.charFormat();
                                           if (format.hasProperty(QTextFormat::FontSizeAdjustment) ||
                                               format.hasProperty(QTextFormat::FontPixelSize))
                                               relative.append({from, to});
                                       });
    for (const auto& [from, to] : relative) {
        edit.setPosition(from);
        edit.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat format = edit.charFormat();
        const double points = QFontInfo(format.font()).pointSizeF();
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.clearProperty(QTextFormat::FontPixelSize);
        // When no positive point size comes back, only the relative properties are cleared.
        if (points > 0) format.setFontPointSize(points);
        edit.setCharFormat(format);
    }
}

// Gives each picture in the range an image of its own, added to the document under a new name
// picture:<cacheKey>, which differs for each copied image. Repeated uses of one original name
// share one copy; names missing from pictures or holding a null image are left as they are.
// Returns the new names with their images.
QHash<QString, QImage> namePictures(QTextDocument& doc, QTextCursor& edit,
                                    const QHash<QString, QImage>& pictures, int start, int end) {
    QHash<QString, QString> renamed;
    QHash<QString, QImage> named;
    for (const auto& [at, name] : textfragments::picturesBetween(&doc, start, end)) {
        const auto picture = pictures.constFind(name);
        if (picture == pictures.constEnd() || picture->isNull()) continue;
        if (!renamed.contains(name)) {
            const QImage own = picture->copy();
            const QString ownName = QStringLiteral("picture:%1").arg(own.cacheKey());
            doc.addResource(QTextDocument::ImageResource, QUrl(ownName), own);
            renamed.insert(name, ownName);
            named.insert(ownName, own);
        }
        edit.setPosition(at);
        edit.setPosition(at + 1, QTextCursor::KeepAnchor);
        QTextImageFormat format = edit.charFormat().toImageFormat();
        format.setName(renamed.value(name));
        edit.setCharFormat(format);
    }
    return named;
}
} // namespace

// Finishes text just inserted between start and end: sizes, then pictures, then long runs broken.
// Its edit block joins the previous one, so it has to come right after the insert.
QHash<QString, QImage> finishPasted(QTextDocument& doc, int start, int end,
                                    const QHash<QString, QImage>& pictures) {
    QTextCursor edit(&doc);
    edit.joinPreviousEditBlock(); // one step to undo with the paste
    sizeInPoints(doc, edit, start, end);
    QHash<QString, QImage> named = namePictures(doc, edit, pictures, start, end);
    rtf::breakLongRuns(doc, start, end);
    edit.endEditBlock();
    return named;
}

namespace {
const QString PlainForm = QStringLiteral("text/plain");
const QString MarkupForm = QStringLiteral("text/html");
const QString OdfForm = QStringLiteral("application/vnd.oasis.opendocument.text");
} // namespace

// A selection given as a finished fragment, as a shared document copy, or as a function that makes
// the fragment and pictures when first needed.
OwnSelection::OwnSelection(QTextDocumentFragment fragment, QHash<QString, QImage> pictures)
    : fragment_(std::move(fragment)), pictures_(std::move(pictures)) {}

OwnSelection::OwnSelection(std::shared_ptr<const QTextDocument> copy, QHash<QString, QImage> pictures)
    : copy_(std::move(copy)), pictures_(std::move(pictures)) {}

OwnSelection::OwnSelection(std::function<Made()> later) : later_(std::move(later)) {}

const QTextDocumentFragment& OwnSelection::fragment() const {
    if (later_) {
        // The deferred maker runs only once: exchange empties later_ before the call, and its
        // results fill fragment_ and pictures_.
        std::tie(fragment_, pictures_) = std::exchange(later_, {})();
    } else if (copy_ && fragment_.isEmpty() && !copy_->isEmpty()) {
        fragment_ = QTextDocumentFragment(copy_.get()); // its markup wants a fragment's
    }
    return fragment_;
}

QStringList OwnSelection::formats() const {
    QStringList all;
    // With a document copy its emptiness is checked without making a fragment. Otherwise
    // fragment() runs first and also fills pictures_ from a deferred maker, before the next line
    // reads pictures_.
    if (copy_ ? !copy_->isEmpty() : !fragment().isEmpty()) all << PlainForm << MarkupForm << OdfForm;
    if (!pictures_.isEmpty()) all << PicturesFormat;
    return all;
}

bool OwnSelection::hasFormat(const QString& format) const {
    return formats().contains(format);
}

QVariant OwnSelection::retrieveData(const QString& format, QMetaType) const {
    if (!formats().contains(format)) return {};
    // Each format is made once and kept in made_; later requests return the kept value.
    if (const auto made = made_.constFind(format); made != made_.constEnd()) return *made;
    QVariant form;
    if (format == PicturesFormat) {
        workcount::add(workcount::Work::SelectionPicturesMade);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Written with QDataStream so that picturesOf reads it back.
        out << pictures_;
        form = bytes;
    } else {
        workcount::add(workcount::Work::SelectionTextMade);
        if (format == PlainForm) {
            // Plain text comes straight from the copy, or from fragment_, already made by the
            // formats() call above.
            form = copy_ ? copy_->toPlainText() : fragment_.toPlainText();
        } else if (format == MarkupForm) {
            form = fragment().toHtml().toUtf8();
        } else {
            // ODF is written through QTextDocumentWriter into a buffer in memory.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QTextDocumentWriter writer(&buffer, "ODF");
            if (copy_)
                writer.write(copy_.get());
            else
                writer.write(fragment_);
            form = buffer.data();
        }
    }
    made_.insert(format, form);
    return form;
}

bool Content::large() const {
#ifdef TAUDRIN_TEST_SEAMS
    if (!pastesGoAside_) return false;
#endif
    // Large when the weight reaches AsideWeight or the picture bytes reach AsidePictureBytes.
    return weight() >= AsideWeight || pictures.size() >= AsidePictureBytes;
}

qsizetype Content::weight() const {
    constexpr qsizetype ParagraphWeight = 40;
    // Rich text weighs its markup length; plain text weighs its length plus 40 for each line
    // break, so 1000 characters with 10 line breaks weigh 1400.
    return rich ? markup.size() : text.size() + ParagraphWeight * text.count(u'\n');
}

std::optional<Content> contentOf(const QMimeData& source, bool acceptRichText) {
    // Gives nothing when markdown is offered first or, with rich text accepted, Qt's own rich-text
    // format is present. Otherwise it takes HTML when rich text is accepted, else plain text; a
    // source with no text at all gives nothing, while an empty text still counts.
    const QStringList formats = source.formats();
    if (!formats.isEmpty() && formats.first() == QLatin1String("text/markdown")) return {};
    if (acceptRichText && source.hasFormat(QStringLiteral("application/x-qrichtext"))) return {};
    Content content;
    if (acceptRichText && source.hasHtml()) {
        content.rich = true;
        content.markup = source.html();
    } else {
        content.text = source.text();
        if (content.text.isNull()) return {};
    }
    if (source.hasFormat(PicturesFormat)) content.pictures = source.data(PicturesFormat);
    return content;
}

} // namespace pasting

namespace {
// How far each part has come when it ends, in thousandths of the whole: their shares of the time
// for 4 million characters of text (bench_openaside --paste-costs: made 8%, measured 14%, put in the rest).
constexpr int BuiltAt = 100, MeasuredAt = 250;
// Pieces of whole paragraphs of about this many characters are put in at a time, about a
// millisecond each with their layout; a table or a list is never cut.
constexpr int PieceChars = 4'000;

// Returns the end of each piece, the last being the document's end before its final paragraph
// separator. A document with any child frame, such as a table, goes in as one piece. Otherwise a
// cut falls at a paragraph's start once at least PieceChars have passed since the last cut and no
// list met so far runs on past it. Example: three 3000-character paragraphs, each 3001 with its
// separator, give one cut at 6002, the third paragraph's start.
std::vector<int> piecesOf(const QTextDocument& doc) {
    const int end = doc.characterCount() - 1;
    if (!doc.rootFrame()->childFrames().isEmpty()) return {end};
    std::vector<int> cuts;
    int sinceCut = 0;
    int listEnds = -1; // the last paragraph of the lists met so far
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (sinceCut >= PieceChars && b.blockNumber() > listEnds) {
            cuts.push_back(b.position());
            sinceCut = 0;
        }
        if (const QTextList* list = b.textList())
            listEnds = std::max(listEnds, list->item(list->count() - 1).blockNumber());
        sinceCut += b.length();
    }
    cuts.push_back(end);
    return cuts;
}

// A copy of a format of its own: the window's may cache its font meanwhile.
QTextCharFormat ownCopy(const QTextCharFormat& format) {
    QTextCharFormat copy;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        copy.setProperty(it.key(), it.value());
    return copy;
}
} // namespace

// What the thread and the window share: the thread writes the outcome and the document before
// it ends, and the window reads them only after.
struct PasteAside::Shared : WorkerProgress {
    std::atomic<bool> done = false; // set last
    // Stays Cancelled unless over() records another outcome.
    rtf::Refusal refusal = rtf::Refusal::Cancelled;
    qreal height = 0;
    std::unique_ptr<QTextDocument> made;
    std::unique_ptr<QTextDocument> given; // the own copy the thread takes, without a thread till then
    std::vector<int> cuts;                // where each piece of it ends
    QHash<QString, QImage> pictures;      // under the names it gave them
};

// The thread builds the document from the pasted markup or text.
PasteAside::PasteAside(QTextEdit& box, pasting::Content content, qreal layoutWidth, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), box_(&box), doc_(box.document()) {
    takeCaret(box);
    startWorker(std::move(content), {}, layoutWidth);
}

PasteAside::PasteAside(QTextEdit& box, std::shared_ptr<const QTextDocument> own,
                       QHash<QString, QImage> pictures, qreal layoutWidth, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), box_(&box), doc_(box.document()),
      own_(std::move(own)), copier_(std::make_unique<SelectionCopier>(*own_, 0, own_->characterCount() - 1)) {
    // The program's own copy is first copied on this thread in slices of StepMs, reported up to
    // BuiltAt; the thread starts only when the copy is complete.
    takeCaret(box);
    inserting_.setInterval(0);
    connect(&inserting_, &QTimer::timeout, this, [this, pictures = std::move(pictures), layoutWidth] {
        // A box that was deleted or given another document ends the paste.
        if (!doc_ || !box_ || box_->document() != doc_) return end(Outcome::Cancelled);
        if (!copier_->copySome(StepMs)) {
            // Copying fills the first BuiltAt thousandths: at 500 copied it reports 500 × 100 /
            // 1000 = 50.
            shared_->permille = copier_->permille() * BuiltAt / 1000;
            return;
        }
        inserting_.stop();
        // This handler is removed before startWorker connects insertAStep to the same timer.
        disconnect(&inserting_, &QTimer::timeout, this, nullptr);
        std::unique_ptr<QTextDocument> copy = copier_->take();
        copier_.reset();
        own_.reset();
        shared_->given = std::move(copy);
        startWorker({}, pictures, layoutWidth);
    });
    inserting_.start();
}

// Records the selection, the modified flag and the undo depth before anything changes: insertAStep
// replaces that selection, and cancelAndLetGo restores the rest.
void PasteAside::takeCaret(QTextEdit& box) {
    workcount::add(workcount::Work::PastesAside);
    const QTextCursor caret = box.textCursor();
    anchor_ = caret.anchor();
    position_ = caret.position();
    wasModified_ = doc_->isModified();
    undoSteps_ = doc_->availableUndoSteps();
}

void PasteAside::startWorker(std::optional<pasting::Content> given, QHash<QString, QImage> givenPictures,
                             qreal layoutWidth) {
    // The letters that text takes: those at the caret once the selection is gone.
    QTextCursor at(doc_);
    at.setPosition(std::min(anchor_, position_));
    const QTextCharFormat letters =
        ownCopy(anchor_ != position_ ? at.charFormat() : box_->textCursor().charFormat());
    QFont font = doc_->defaultFont();
    font.setKerning(font.kerning()); // a copy of its own, its cache not shared with the window's
    if (shared_->given) shared_->given->setDefaultFont(font);
    // The thread moves the finished document back to the thread this object lives in.
    QThread* const home = thread();
    worker_.reset(QThread::create([shared = shared_, content = std::move(given), givenPictures, letters, font,
                                   layoutWidth, home] {
        // Reports progress through reportProgress; a false result ends the work as Cancelled.
        const auto goOn = [&shared](int permille) {
            return reportProgress(*shared, pasteProgressSeam, permille);
        };
        // Writes the refusal before done, with release order, so prepared sees the refusal once it
        // sees done.
        const auto over = [&shared](rtf::Refusal refusal) {
            shared->refusal = refusal;
            shared->done.store(true, std::memory_order_release);
        };
        std::unique_ptr<QTextDocument> doc;
        QHash<QString, QImage> pictures = givenPictures;
        if (shared->given) {
            // The program's own copy, already a document: no markup made or read.
            doc = std::move(shared->given);
            doc->setDocumentMargin(0);
            if (!goOn(BuiltAt)) return over(rtf::Refusal::Cancelled);
        } else {
            doc = std::make_unique<QTextDocument>();
            doc->setUndoRedoEnabled(false);
            doc->setDefaultFont(font);
            doc->setDocumentMargin(0);
            pictures = pasting::picturesOf(content->pictures);
            if (!goOn(0)) return over(rtf::Refusal::Cancelled);
            QTextCursor into(doc.get());
            if (content->rich) {
                // Its pictures' sizes are found among those that came with it, never in the window's
                // document.
                QTextDocument provider;
                for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
                    provider.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
                into.insertFragment(QTextDocumentFragment::fromHtml(content->markup, &provider));
            } else {
                into.insertText(content->text, letters);
            }
            if (!goOn(BuiltAt)) return over(rtf::Refusal::Cancelled);
        }
        // Pictures get their own names here on the thread, so insertAStep only has to add them as
        // resources.
        shared->pictures = pasting::finishPasted(*doc, 0, doc->characterCount() - 1, pictures);
        qreal height = 0;
        const rtf::Refusal measured = rtf::measureShownHeight(
            *doc, layoutWidth,
            [&](int permille) { return goOn(BuiltAt + permille * (MeasuredAt - BuiltAt) / 1000); }, &height);
        if (measured != rtf::Refusal::None) return over(measured);
        shared->height = height;
        shared->cuts = piecesOf(*doc);
        // Moved while still on the thread that made it, as Qt moves an object only from its own
        // thread.
        doc->moveToThread(home);
        shared->made = std::move(doc);
        goOn(MeasuredAt);
        over(rtf::Refusal::None);
    }));
    // Handed to the worker thread before it starts, because the thread goes on to work on it.
    if (shared_->given) shared_->given->moveToThread(worker_.get());
    worker_->setObjectName(QStringLiteral("paste maker"));
    // Queued, so prepared runs on the window's thread after the thread has ended.
    connect(worker_.get(), &QThread::finished, this, &PasteAside::prepared, Qt::QueuedConnection);
    // Connected now; only prepared starts the timer.
    inserting_.setInterval(0);
    connect(&inserting_, &QTimer::timeout, this, &PasteAside::insertAStep);
    worker_->start();
}

// The thread is waited for, because a QThread must not be destroyed while it runs; cancelled asks
// it to stop at its next progress report.
PasteAside::~PasteAside() {
    shared_->cancelled = true;
    if (worker_) worker_->wait();
}

int PasteAside::permille() const {
    return shared_->permille.load(std::memory_order_relaxed);
}

void PasteAside::prepared() {
    // Acts only while still working; after end or cancelAndLetGo it returns.
    if (outcome_ != Outcome::Working) return;
    // A thread that ended without setting done, or a box that lost this document, cancels the
    // paste.
    if (!shared_->done.load(std::memory_order_acquire) || !doc_ || !box_ || box_->document() != doc_)
        return end(Outcome::Cancelled);
    switch (shared_->refusal) {
    case rtf::Refusal::None:
        break;
    case rtf::Refusal::Lines:
        return end(Outcome::Refused);
    default:
        return end(Outcome::Cancelled);
    }
    // Measured before it goes in: laid out past the height the text area can show, it would hold the
    // window in Qt itself.
    if (doc_->documentLayout()->documentSize().height() + shared_->height > rtf::MaxShownHeight)
        return end(Outcome::Refused);
    // The built document is taken over here; insertAStep reads pieces from it.
    made_ = std::move(shared_->made);
    inserting_.start();
}

// Runs on each timer tick and inserts pieces for up to StepMs. Each round takes batch_ pieces as
// one range, from the previous cut to the last cut of the batch.
void PasteAside::insertAStep() {
    QElapsedTimer step;
    step.start();
    if (!doc_ || !box_ || box_->document() != doc_) return end(Outcome::Cancelled);
    const std::vector<int>& cuts = shared_->cuts;
    while (nextPiece_ < cuts.size() && !step.hasExpired(StepMs)) {
        QElapsedTimer one;
        one.start();
        const size_t upTo = std::min(cuts.size(), nextPiece_ + batch_);
        QTextCursor piece(made_.get());
        piece.setPosition(nextPiece_ == 0 ? 0 : cuts[nextPiece_ - 1]);
        piece.setPosition(cuts[upTo - 1], QTextCursor::KeepAnchor);
        const QTextDocumentFragment fragment = piece.selection();
        if (start_ < 0) {
            // A step of its own to undo, which the pieces after it join; the selection goes in it.
            for (auto it = shared_->pictures.cbegin(); it != shared_->pictures.cend(); ++it)
                doc_->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
            into_ = QTextCursor(doc_);
            into_.setPosition(anchor_);
            into_.setPosition(position_, QTextCursor::KeepAnchor);
            into_.beginEditBlock();
            into_.removeSelectedText();
            // start_ marks where the paste begins, and also that insertion has begun.
            start_ = into_.position();
        } else {
            // Later pieces join the same edit block, so the whole paste stays one undo step.
            into_.joinPreviousEditBlock();
        }
        into_.insertFragment(fragment);
        into_.endEditBlock();
        nextPiece_ = upTo;
        // Each insert costs the layout of what follows it as well: before a long text, pieces go in
        // together while that takes less than a step.
        if (const qint64 took = one.elapsed(); took < StepMs)
            batch_ += std::max<size_t>(1, batch_ / 4);
        else if (took > 2 * StepMs)
            batch_ = std::max<size_t>(1, batch_ / 2);
    }
    // Progress covers MeasuredAt to 1000 by position reached: at 4000 of 8000 characters it is 250
    // + 750 × 4000 / 8000 = 625. In the loop above, a quick round grows the batch from 4 to 5
    // pieces, or from 8 to 10; a slow one halves it, never below 1.
    const qint64 total = std::max(cuts.back(), 1);
    shared_->permille = MeasuredAt + int((1000 - MeasuredAt) * qint64(cuts[nextPiece_ - 1]) / total);
    // Pieces remain, so the timer calls again.
    if (nextPiece_ < cuts.size()) return;
    // The paragraphs it joined at its ends get the breaks a paste made at once would give them.
    into_.joinPreviousEditBlock();
    rtf::breakLongRuns(*doc_, into_.position(), into_.position());
    rtf::breakLongRuns(*doc_, start_, start_);
    into_.endEditBlock();
    box_->ensureCursorVisible();
    end(Outcome::Pasted);
}

// Stops insertion, frees the built document and reports the outcome through finished.
void PasteAside::end(Outcome outcome) {
    inserting_.stop();
    made_.reset();
    outcome_ = outcome;
    Q_EMIT finished();
}

// Cancels the thread and silences finished. With restore, a paste still working whose insertion
// has begun is undone as its one undo step; redo is cleared so it cannot come back, and the
// modified flag and selection are put back.
void PasteAside::cancelAndLetGo(bool restore) {
    shared_->cancelled = true;
    inserting_.stop();
    disconnect(this, &PasteAside::finished, nullptr, nullptr);
    if (outcome_ == Outcome::Working && restore && start_ >= 0 && doc_) {
        // One step to undo holds all it put in.
        if (doc_->availableUndoSteps() > undoSteps_) doc_->undo();
        doc_->clearUndoRedoStacks(QTextDocument::RedoStack);
        if (doc_->isModified() != wasModified_) doc_->setModified(wasModified_);
        if (box_ && box_->document() == doc_) {
            QTextCursor caret(doc_);
            caret.setPosition(anchor_);
            caret.setPosition(position_, QTextCursor::KeepAnchor);
            box_->setTextCursor(caret);
        }
    }
    if (outcome_ == Outcome::Working) outcome_ = Outcome::Cancelled;
    made_.reset();
    // Reparented to the application so the old parent's deletion cannot delete it while the thread
    // runs; it deletes itself at once if the thread is done, otherwise when the thread finishes.
    setParent(QCoreApplication::instance());
    if (!worker_ || worker_->isFinished())
        deleteLater();
    else
        connect(worker_.get(), &QThread::finished, this, &QObject::deleteLater);
}
