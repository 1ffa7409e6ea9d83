#pragma once
#include "core/busycursor.h"
#include "richtext/richtext.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QThread;

// A rich-text document read from its file into a document of its own, on a thread of its own,
// while the window goes on painting; finished() tells, on the thread that made it, when it is
// done. A cancel stops the reader soon. Deleted while it reads, it cancels and waits for the
// reader (which then stops within a few milliseconds).
class DocumentOpening : public QObject {
    Q_OBJECT
public:
    // The document is made with the font and margin of the box that is to show it, and reckoned
    // at the width the box lays it out at now (none: not reckoned).
    DocumentOpening(const QString& path, const QTextEdit& box, QObject* parent = nullptr);
    DocumentOpening(const QString& path, const QFont& defaultFont, qreal margin, qreal width = 0,
                    QObject* parent = nullptr);
    ~DocumentOpening() override;

    QString path() const { return path_; }
    void cancel();
    // How far the read has come, in thousandths.
    int permille() const;
    // Once finished: how it went, and the document when it was opened (it then belongs to the
    // thread that made this, and to the caller).
    rtf::Outcome outcome() const;
    std::unique_ptr<QTextDocument> takeDocument();
    // Once finished: the width at which the document is known to stay within rtf::MaxShownHeight
    // (by rtf::shownHeightAtMost, an upper bound), or 0 when that is not known.
    qreal fitsAtWidth() const;

Q_SIGNALS:
    void finished();

private:
    struct Shared;
    QString path_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> reader_;
};

#ifdef TAUDRIN_TEST_SEAMS
// The test build's hook into the reading thread: called at each report of progress before the
// reader asks whether to go on, so that a test can hold the reader at a chosen point. Empty to
// take it away.
void setOpeningProgressSeam(std::function<void(int permille)> seam);
#endif

// What a window shows while it opens a document aside: after a moment (a short document is
// shown before it would appear), a panel over `over` with a progress bar and "Cancel·la". For as
// long as it exists it holds the user's input to the window, but to itself: clicks and keys meant
// for the window are dropped, and Escape cancels, as the button does. The cursor is busy meanwhile.
class OpeningPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int ShowAfterMs = 300;

    // permille: how far the opening has come, asked now and then while it shows.
    OpeningPanel(QWidget* window, QWidget* over, std::function<int()> permille);
    ~OpeningPanel() override;
    // Hidden, the window's input and cursor given back, before the panel goes.
    void release();
    // Keys and typed text for the window are kept, not dropped, and the focus stays where it is:
    // what is typed during a short wait (a copy) goes in once it ends.
    void holdKeys() { holdsKeys_ = true; }
    std::vector<std::unique_ptr<QEvent>> takeHeldKeys() { return std::exchange(heldKeys_, {}); }

    QLabel* Label = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* CancelButton = nullptr;

Q_SIGNALS:
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appear();
    QWidget* window_;
    QWidget* over_;
    std::function<int()> permille_;
    QTimer appearing_;
    QTimer progress_;
    std::optional<BusyCursor> busy_;
    bool holdsKeys_ = false;
    std::vector<std::unique_ptr<QEvent>> heldKeys_;
};
