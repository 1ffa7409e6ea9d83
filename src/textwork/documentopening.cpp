#include "textwork/documentopening.h"
#include "core/userinput.h"
#include "richtext/shownheight.h"
#include "textwork/log.h"
#include "textwork/workerprogress.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

namespace {
WorkerSeam progressSeam;
} // namespace

#ifdef TAUDRIN_TEST_SEAMS
void setOpeningProgressSeam(std::function<void(int permille)> seam) {
    progressSeam.set(std::move(seam));
}
#endif

// What the reading thread and the window share: the thread writes the outcome and the document
// before it finishes, and the window reads them only after.
struct DocumentOpening::Shared : WorkerProgress {
    std::atomic<bool> done = false; // set last, once the outcome and the document are
    rtf::Outcome outcome;
    std::unique_ptr<QTextDocument> document;
    qreal fitsAt = 0;
};

DocumentOpening::DocumentOpening(const QString& path, const QTextEdit& box, QObject* parent)
    : DocumentOpening(path, box.document()->defaultFont(), box.document()->documentMargin(),
                      box.lineWrapMode() == QTextEdit::WidgetWidth ? box.viewport()->width() : 0, parent) {}

DocumentOpening::DocumentOpening(const QString& path, const QFont& defaultFont, qreal margin, qreal width,
                                 QObject* parent)
    : QObject(parent), path_(path), shared_(std::make_shared<Shared>()) {
    QThread* const home = thread();
    // QTextDocument is reentrant: one with no parent is built on the reading thread, holding
    // pictures as images and fonts as values, never laid out here: the box that shows it lays it
    // out in steps, and refuses it past the height it can show.
    // The height is reckoned here too, from the letters' widths alone: a document known to fit
    // takes keys as soon as it shows, where one not known is on trial until laid out.
    reader_.reset(QThread::create([shared = shared_, path, defaultFont, margin, width, home] {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(defaultFont);
        document->setDocumentMargin(margin);
        const auto progress = [&shared](int permille) {
            return reportProgress(*shared, progressSeam, permille);
        };
        const rtf::Outcome outcome = rtf::load(path, *document, progress);
        shared->outcome = outcome;
        if (outcome && width > 0 && !shared->cancelled) {
            const qreal most = rtf::shownHeightAtMost(*document, width);
            if (most >= 0 && most <= rtf::MaxShownHeight) shared->fitsAt = width;
        }
        if (outcome) {
            document->moveToThread(home);
            shared->document = std::move(document);
        }
        shared->done.store(true, std::memory_order_release);
    }));
    reader_->setObjectName(QStringLiteral("document reader"));
    connect(reader_.get(), &QThread::finished, this, &DocumentOpening::finished, Qt::QueuedConnection);
    reader_->start();
}

DocumentOpening::~DocumentOpening() {
    cancel();
    reader_->wait();
}

void DocumentOpening::cancel() {
    shared_->cancelled = true;
}

int DocumentOpening::permille() const {
    return shared_->permille.load(std::memory_order_relaxed);
}

rtf::Outcome DocumentOpening::outcome() const {
    return shared_->done.load(std::memory_order_acquire) ? shared_->outcome
                                                         : rtf::Outcome{rtf::Refusal::Cancelled};
}

std::unique_ptr<QTextDocument> DocumentOpening::takeDocument() {
    if (!shared_->done.load(std::memory_order_acquire)) return {};
    return std::move(shared_->document);
}

qreal DocumentOpening::fitsAtWidth() const {
    return shared_->done.load(std::memory_order_acquire) ? shared_->fitsAt : 0;
}

OpeningPanel::OpeningPanel(QWidget* window, QWidget* over, std::function<int()> permille)
    : QFrame(over->parentWidget()), window_(window), over_(over), permille_(std::move(permille)) {
    setObjectName(QStringLiteral("OpeningPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    Label = new QLabel(QStringLiteral("S'està obrint el document..."), this);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 1000);
    ProgressBar->setTextVisible(false);
    CancelButton = new QPushButton(QStringLiteral("Cancel·la"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);
    hide();
    connect(CancelButton, &QPushButton::clicked, this, &OpeningPanel::cancelRequested);
    appearing_.setSingleShot(true);
    connect(&appearing_, &QTimer::timeout, this, &OpeningPanel::appear);
    appearing_.start(ShowAfterMs);
    connect(&progress_, &QTimer::timeout, this, [this] { ProgressBar->setValue(permille_()); });
    qApp->installEventFilter(this);
    busy_.emplace();
}

OpeningPanel::~OpeningPanel() {
    release();
}

void OpeningPanel::release() {
    qApp->removeEventFilter(this);
    appearing_.stop();
    progress_.stop();
    hide();
    busy_.reset();
}

void OpeningPanel::appear() {
    // As wide as a dialog's text line, in from the text area's sides by 20 pixels on a narrow one.
    constexpr int Inset = 40, MostWidth = 420;
    // The bar moves ten times a second: it looks smooth, and costs the window nothing to speak of.
    constexpr int ProgressEveryMs = 100;
    const int width = qMin(over_->width() - Inset, MostWidth);
    resize(width, sizeHint().height());
    move(over_->geometry().center() - rect().center());
    ProgressBar->setValue(permille_());
    progress_.start(ProgressEveryMs);
    show();
    raise();
    if (!holdsKeys_) CancelButton->setFocus();
}

namespace {
// The window that an object (a widget, or a shortcut or action of one) belongs to.
QWidget* windowOf(QObject* object) {
    for (; object; object = object->parent())
        if (object->isWidgetType()) return static_cast<QWidget*>(object)->window();
    return nullptr;
}
} // namespace

bool OpeningPanel::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type()) || windowOf(watched) != window_) return false;
    // Escape cancels wherever the focus is, as the button does.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Q_EMIT cancelRequested();
        return true;
    }
    for (QObject* o = watched; o; o = o->parent())
        if (o == this) return false;
    if (holdsKeys_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
        heldKeys_.emplace_back(event->clone());
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        qCDebug(lcWordProcessor) << "input held while a document opens";
    return true;
}
