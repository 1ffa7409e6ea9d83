#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QTextDocument;
class QThread;
namespace rtf {
class DocumentCopier;
struct DocumentCopy;
} // namespace rtf

// A document written to its file as rich text on a thread of its own, while the window goes on
// painting: copied first on the document's thread in short steps (the document must not change
// meanwhile, else the copy starts again; once copied it may), then encoded and written aside. finished()
// tells, on the thread that made it, when it is done. A cancel that comes before the file is written leaves
// the file as it was; the file is always written whole or not at all. Deleted while it works, it cancels and
// waits for the writer. A document that goes while it is being copied cancels the save.
class DocumentSaving : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Saved, Failed, Cancelled };

    DocumentSaving(const QString& path, const QTextDocument& document, QObject* parent = nullptr);
    ~DocumentSaving() override;

    QString path() const { return path_; }
    void cancel();
    // How far the encoding has come, in thousandths.
    int permille() const;
    // Once finished: how it went.
    Outcome outcome() const;

Q_SIGNALS:
    void finished();

private:
    static constexpr qint64 CopyStepMs = 20;
    void startWriter(std::shared_ptr<const rtf::DocumentCopy> copy);
    struct Shared;
    QString path_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<rtf::DocumentCopier> copier_; // until the copy is whole
    QTimer copying_;
    std::unique_ptr<QThread> writer_;
};

#ifdef TAUDRIN_TEST_SEAMS
// The test build's hook into the writing thread: called at each report of progress, before the
// writer asks whether to go on, so that a test can see where the encoding runs and hold it there.
void setSavingProgressSeam(std::function<void(int permille)> seam);
#endif
