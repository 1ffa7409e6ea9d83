/*
 * Prints through the system's printers. Each job is painted into a PDF in memory on the chosen
 * queue's page layout, and the bytes are submitted to CUPS, which reports Printed, Failed or
 * Refused. printer picks the queue. printJob and printDocumentJob take its layout from a QPrinter,
 * build the PDF with jobPdf through pdfFor, and hand it to submitJob. The bool methods are true
 * only for Printed.
 */
#include "platform/qtprinting.h"
#include "platform/cupsjobs.h"
#include "platform/log.h"
#include "platform/pagepainting.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <optional>

namespace {
// The job painted into a PDF in memory on the page layout; nullopt when painting failed.
template <typename Paint> std::optional<QByteArray> pdfFor(const QPageLayout& layout, Paint paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer grows the QByteArray in place, so bytes holds the finished PDF once the painter
    // has ended.
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Taudrin"));
    writer.setTitle(QStringLiteral("Taudrin"));
    writer.setPageLayout(layout);
    PagePainter painter(writer);
    // Without a started painter nothing is painted and no job is made.
    if (!painter.begin()) return std::nullopt;
    const bool painted = paint(painter);
    // end runs even after a failed paint, and either failure discards the half-made PDF.
    if (!painter.end() || !painted) return std::nullopt;
    return bytes;
}

// The job goes to CUPS as a PDF on the queue's own paper and printable area, so that it comes out
// where the printer itself would put it and the queue's answer is known: a queue that refuses it
// or drops it fails the job.
PrintStatus submitJob(const QPrinterInfo& info, const std::optional<QByteArray>& pdf) {
    if (!pdf) {
        // A job that could not be painted never reaches CUPS.
        qCWarning(lcPrinting) << "a job for" << info.printerName() << "could not be made";
        return PrintStatus::Failed;
    }
    return submitPdfToCups(info.printerName(), *pdf, QStringLiteral("Taudrin"));
}

QPageLayout layoutOf(const QPrinterInfo& info) {
    // A high-resolution QPrinter for the queue supplies that queue's paper size and printable
    // margins.
    return QPrinter(info, QPrinter::HighResolution).pageLayout();
}
} // namespace

QtPrinting::QtPrinting(QString printerName) : printerName_(std::move(printerName)) {}

QPrinterInfo QtPrinting::printer() const {
    // A named queue is used as given, with no fallback; a name matching no queue gives null info,
    // and jobs then fail.
    if (!printerName_.isEmpty()) return QPrinterInfo::printerInfo(printerName_);
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        // With no default marked, the first listed printer is used.
        if (!all.isEmpty()) info = all.first();
    }
    return info;
}

QStringList QtPrinting::fontNames() {
    return printerFontNames();
}

bool QtPrinting::hasPrinter() {
    return !printer().isNull();
}

double QtPrinting::lineHeight(const QString& fontName, double points) {
    return lineSpacingTwips(fontName, points);
}

bool QtPrinting::print(const QList<PrintedPage>& pages) {
    // Refused and Failed both give false here.
    return printJob(pages) == PrintStatus::Printed;
}

PrintStatus QtPrinting::printJob(const QList<PrintedPage>& pages) {
    // No pages means no job, so this succeeds without even looking for a printer.
    if (pages.isEmpty()) return PrintStatus::Printed;
    const QPrinterInfo info = printer();
    if (info.isNull()) {
        qCInfo(lcPrinting) << "no printer: the job is not printed";
        return PrintStatus::Failed;
    }
    return submitJob(info, jobPdf(layoutOf(info), pages));
}

bool QtPrinting::printDocument(const QTextDocument& document) {
    return printDocumentJob(document) == PrintStatus::Printed;
}

PrintStatus QtPrinting::printDocumentJob(const QTextDocument& document) {
    const QPrinterInfo info = printer();
    if (info.isNull()) {
        qCInfo(lcPrinting) << "no printer: the document is not printed";
        return PrintStatus::Failed;
    }
    return submitJob(info, jobPdf(layoutOf(info), document));
}

std::optional<QByteArray> QtPrinting::jobPdf(const QPageLayout& layout, const QList<PrintedPage>& pages) {
    return pdfFor(layout, [&](PagePainter& painter) {
        for (const PrintedPage& page : pages)
            if (!painter.page(page)) return false;
        return true;
    });
}

std::optional<QByteArray> QtPrinting::jobPdf(const QPageLayout& layout, const QTextDocument& document) {
    return pdfFor(layout, [&](PagePainter& painter) { return painter.document(document); });
}
