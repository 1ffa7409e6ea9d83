/*
 * Sends a print run's jobs to the printer, or into one PDF built in memory when there is no
 * printer or once the printer refuses a job. RunPrinting decides per job and forwards it either to
 * the printer or to its RunPdfPrinting. RunPdfPrinting opens its buffer, writer and painter on the
 * first job, paints each job as it comes and saves the bytes in finish(). printKeepingUnprinted
 * drives a run: it names a fresh file, lets the caller print, finishes, then reports errors and
 * the saved PDF.
 */
#include "core/unprintedpages.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/services.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/pagepainting.h"
#include "platform/pdfprinting.h"
#include "platform/safefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QUrl>

RunPdfPrinting::RunPdfPrinting(QString fileName) : fileName_(std::move(fileName)) {}

// Resets the painter before the writer it was made on; the buffer then goes with the other
// members.
RunPdfPrinting::~RunPdfPrinting() {
    // An unfinished file is dropped: nothing is written before finish().
    painter_.reset();
    writer_.reset();
}

QStringList RunPdfPrinting::fontNames() {
    return printerFontNames();
}

double RunPdfPrinting::lineHeight(const QString& fontName, double points) {
    const QPair<QString, double> key(fontName, points);
    auto it = lineHeights_.constFind(key);
    // On a miss lineSpacingTwips is computed once and stored, and insert's iterator is read, so
    // each distinct font and size costs one computation.
    if (it == lineHeights_.constEnd()) it = lineHeights_.insert(key, lineSpacingTwips(fontName, points));
    return *it;
}

bool RunPdfPrinting::open() {
    // Reached only from paint, on the first job: the PDF goes into bytes_ through an in-memory
    // buffer, and begin()'s result is the open's result.
    buffer_ = std::make_unique<QBuffer>(&bytes_);
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setCreator(QStringLiteral("Taudrin"));
    PdfPrinting::setUpPages(*writer_);
    painter_ = std::make_unique<PagePainter>(*writer_);
    return painter_->begin();
}

bool RunPdfPrinting::paint(const std::function<bool(PagePainter&)>& job) {
    // failed_ sticks: once the open or a job fails, every later job returns false unpainted and
    // finish reports failure; jobs_ counts only jobs painted whole.
    if (failed_) return false;
    if (!painter_ && !open()) {
        failed_ = true;
        return false;
    }
    if (!job(*painter_)) {
        failed_ = true;
        return false;
    }
    ++jobs_;
    return true;
}

bool RunPdfPrinting::print(const QList<PrintedPage>& pages) {
    // An empty job opens nothing, so a run of only empty jobs leaves painter_ null and finish
    // writes no file.
    if (pages.isEmpty()) return true;
    return paint([&](PagePainter& painter) {
        for (const PrintedPage& page : pages)
            if (!painter.page(page)) return false;
        return true;
    });
}

bool RunPdfPrinting::printDocument(const QTextDocument& document) {
    return paint([&](PagePainter& painter) { return painter.document(document); });
}

bool RunPdfPrinting::finish() {
    if (!painter_) return !failed_;
    // Ending the painter completes the PDF in bytes_; writer and buffer are released before the
    // bytes are saved.
    const bool painted = painter_->end();
    painter_.reset();
    writer_.reset();
    buffer_.reset();
    if (!painted || failed_) {
        qCWarning(lcRunPdf) << "cannot paint" << fileName_;
        return false;
    }
    // The folder is made only here, when a file is about to be written, so a run that sends
    // nothing to the PDF does not make it.
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    if (!saveFileSafely(fileName_, bytes_)) {
        qCWarning(lcRunPdf) << "cannot write" << fileName_;
        return false;
    }
    return true;
}

namespace {
const QString NoPrinterText = QStringLiteral("No hi ha cap impressora. Els fulls s'han desat a:\n");
const QString RefusedText = QStringLiteral("La impressora ha rebutjat els fulls. S'han desat a:\n");
} // namespace

RunPrinting::RunPrinting(Printing& printer, QString fileName)
    : printer_(printer), pdf_(std::move(fileName)), toPdf_(!printer.hasPrinter()) {}

double RunPrinting::lineHeight(const QString& fontName, double points) {
    return toPdf_ ? pdf_.lineHeight(fontName, points) : printer_.lineHeight(fontName, points);
}

// Only Refused moves the run to the PDF; for any other status the caller returns whether it was
// Printed. Example: jobs A, B, C with B refused: A prints, then B and C go into the PDF in that
// order.
bool RunPrinting::keep(PrintStatus status) {
    if (status != PrintStatus::Refused) return false;
    qCInfo(lcRunPdf) << "the printer refused a job: the run goes on into" << pdf_.fileName();
    toPdf_ = true;
    refused_ = true;
    return true;
}

bool RunPrinting::print(const QList<PrintedPage>& pages) {
    if (pages.isEmpty()) return true;
    if (!toPdf_) {
        const PrintStatus status = printer_.printJob(pages);
        if (!keep(status)) return status == PrintStatus::Printed;
    }
    return pdf_.print(pages);
}

bool RunPrinting::printDocument(const QTextDocument& document) {
    if (!toPdf_) {
        const PrintStatus status = printer_.printDocumentJob(document);
        if (!keep(status)) return status == PrintStatus::Printed;
    }
    return pdf_.printDocument(document);
}

QString RunPrinting::savedMessage() const {
    // No message when no job reached the PDF or its file is not on disk after finish, so a PDF
    // that could not be written is never named.
    if (pdf_.jobCount() == 0 || !QFileInfo::exists(pdf_.fileName())) return {};
    return (refused_ ? RefusedText : NoPrinterText) + pdf_.fileName();
}

QString runPdfFileName(const QString& folder, const QDateTime& start) {
    const QString stem = QStringLiteral("fulls ") + start.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".pdf");
    // With the plain name taken, n starts at 2: "stem (2).pdf", then "stem (3).pdf", until a name
    // is free.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = stem + QStringLiteral(" (%1).pdf").arg(n);
    return dir.filePath(name);
}

QString unprintedPagesFolder(const QString& programFolder) {
    return folderPath(programFolder, QStringLiteral("fulls"));
}

void printKeepingUnprinted(Services& services, QWidget* parent, const QString& title,
                           const std::function<bool(Printing&)>& print) {
    RunPrinting run(services.printing, runPdfFileName(unprintedPagesFolder(services.programFolder),
                                                      QDateTime::currentDateTime()));
    bool printed = print(run);
    // finish runs even when a job failed, so pages already painted into the PDF are still saved,
    // named and opened.
    if (!run.finish()) printed = false;
    // The error box and the saved-file message can both show, one after the other.
    if (!printed) showError(services, parent);
    const QString saved = run.savedMessage();
    if (saved.isEmpty()) return;
    services.dialogs.message(parent, saved, title);
    services.launcher.openUrl(QUrl::fromLocalFile(run.pdf().fileName()));
}
