#include "textwork/documentsaving.h"
#include "platform/safefile.h"
#include "richtext/rtfwriting.h"

#include <QMutex>
#include <QThread>
#include <atomic>

namespace {
#ifdef TAUDRIN_TEST_SEAMS
QMutex savingSeamLock;
std::function<void(int)> savingSeam;
#endif
} // namespace

#ifdef TAUDRIN_TEST_SEAMS
void setSavingProgressSeam(std::function<void(int permille)> seam) {
    const QMutexLocker lock(&savingSeamLock);
    savingSeam = std::move(seam);
}
#endif

// What the writing thread and the window share: the thread sets the outcome before it finishes,
// and the window reads it only after.
struct DocumentSaving::Shared {
    std::atomic<bool> cancelled = false;
    std::atomic<int> permille = 0;
    std::atomic<Outcome> outcome = Outcome::Cancelled; // until the writer has ended
};

DocumentSaving::DocumentSaving(const QString& path, const QTextDocument& document, QObject* parent)
    : QObject(parent), path_(path), shared_(std::make_shared<Shared>()) {
    std::shared_ptr<const rtf::DocumentCopy> copy = rtf::copyForWriting(document);
    writer_.reset(QThread::create([shared = shared_, path, copy = std::move(copy)]() mutable {
        const std::optional<QByteArray> bytes = rtf::write(*copy, [&shared](int permille) {
            shared->permille.store(permille, std::memory_order_relaxed);
#ifdef TAUDRIN_TEST_SEAMS
            std::function<void(int)> seam;
            {
                const QMutexLocker lock(&savingSeamLock);
                seam = savingSeam;
            }
            if (seam) seam(permille);
#endif
            return !shared->cancelled.load(std::memory_order_relaxed);
        });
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
    writer_->wait();
}

void DocumentSaving::cancel() {
    shared_->cancelled = true;
}

int DocumentSaving::permille() const {
    return shared_->permille.load(std::memory_order_relaxed);
}

DocumentSaving::Outcome DocumentSaving::outcome() const {
    return shared_->outcome.load();
}
