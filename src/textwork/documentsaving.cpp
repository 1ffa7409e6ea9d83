#include "textwork/documentsaving.h"
#include "platform/safefile.h"
#include "richtext/rtfwriting.h"
#include "textwork/workerprogress.h"

#include <QThread>
#include <atomic>

namespace {
WorkerSeam savingSeam;
} // namespace

#ifdef TAUDRIN_TEST_SEAMS
void setSavingProgressSeam(std::function<void(int permille)> seam) {
    savingSeam.set(std::move(seam));
}
#endif

// What the writing thread and the window share: the thread sets the outcome before it finishes,
// and the window reads it only after.
struct DocumentSaving::Shared : WorkerProgress {
    std::atomic<Outcome> outcome = Outcome::Cancelled; // until the writer has ended
};

DocumentSaving::DocumentSaving(const QString& path, const QTextDocument& document, QObject* parent)
    : QObject(parent), path_(path), shared_(std::make_shared<Shared>()),
      copier_(std::make_unique<rtf::DocumentCopier>(document)) {
    // Copied on this thread in short steps between which the window goes on, then written aside.
    // The document may go meanwhile (one refused once laid out goes at once): the save is over.
    connect(&document, &QObject::destroyed, this, [this] {
        if (copier_) cancel();
    });
    copying_.setInterval(0);
    connect(&copying_, &QTimer::timeout, this, [this] {
        if (copier_->copySome(CopyStepMs)) startWriter(copier_->copy());
    });
    copying_.start();
}

void DocumentSaving::startWriter(std::shared_ptr<const rtf::DocumentCopy> copy) {
    copying_.stop();
    copier_.reset();
    writer_.reset(QThread::create([shared = shared_, path = path_, copy = std::move(copy)]() mutable {
        const std::optional<QByteArray> bytes = rtf::write(
            *copy, [&shared](int permille) { return reportProgress(*shared, savingSeam, permille); });
        copy.reset(); // the pictures shared with the document go before the file is written
        // Past this point the file is written whole: a cancel that comes later is too late.
        if (!bytes || shared->cancelled.load()) {
            shared->outcome = Outcome::Cancelled;
            return;
        }
        shared->outcome = saveFileSafely(path, *bytes) ? Outcome::Saved : Outcome::Failed;
    }));
    writer_->setObjectName(QStringLiteral("document writer"));
    connect(writer_.get(), &QThread::finished, this, &DocumentSaving::finished, Qt::QueuedConnection);
    writer_->start();
}

DocumentSaving::~DocumentSaving() {
    cancel();
    if (writer_) writer_->wait();
}

void DocumentSaving::cancel() {
    shared_->cancelled = true;
    // Still copying: the document is let go at once, and it is over.
    if (!copier_) return;
    copying_.stop();
    copier_.reset();
    QMetaObject::invokeMethod(this, &DocumentSaving::finished, Qt::QueuedConnection);
}

int DocumentSaving::permille() const {
    return shared_->permille.load(std::memory_order_relaxed);
}

DocumentSaving::Outcome DocumentSaving::outcome() const {
    return shared_->outcome.load();
}
