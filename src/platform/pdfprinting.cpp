/*
 * Collects print jobs, either page lists or copies of rich-text documents, and rewrites all of
 * them into one PDF file each time a job is added. add appends the job and calls write. write
 * paints every job held so far, in order, into a PDF in memory on A4 portrait with 18-point
 * margins, then hands the bytes to saveFileSafely. When that fails, add drops the job again, so
 * the list matches the last file written.
 */
#include "platform/pdfprinting.h"
#include "platform/log.h"
#include "platform/pagepainting.h"
#include "platform/safefile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

PdfPrinting::PdfPrinting(QString fileName) : fileName_(std::move(fileName)) {}

PdfPrinting::~PdfPrinting() = default;

QStringList PdfPrinting::fontNames() {
    return printerFontNames();
}

double PdfPrinting::lineHeight(const QString& fontName, double points) {
    return lineSpacingTwips(fontName, points);
}

void PdfPrinting::setUpPages(QPagedPaintDevice& device) {
    // 360 twips are 18 points.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Point));
}

bool PdfPrinting::print(const QList<PrintedPage>& pages) {
    // An empty page list makes no job, leaves the file as it is, and still counts as success.
    if (pages.isEmpty()) return true;
    return add(Job{pages, nullptr});
}

bool PdfPrinting::printDocument(const QTextDocument& document) {
    // The clone keeps the job paintable on every later rewrite, even after the caller changes or
    // destroys its own document.
    return add(Job{{}, std::shared_ptr<const QTextDocument>(document.clone())});
}

bool PdfPrinting::add(Job job) {
    jobs_.append(std::move(job));
    if (write()) return true;
    // Dropping the failed job keeps jobs_ in step with the file on disk, so later adds do not
    // repaint a job that never got written.
    jobs_.removeLast();
    return false;
}

bool PdfPrinting::write() const {
    // Made in memory and written whole: a failed write leaves the last complete file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = true;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Taudrin"));
        setUpPages(writer);
        PagePainter painter(writer);
        if (!painter.begin()) return false;
        for (const Job& job : jobs_) {
            for (const PrintedPage& page : job.pages)
                ok = painter.page(page) && ok;
            if (job.document) ok = painter.document(*job.document) && ok;
        }
        // end runs even after a failed page, and its own result joins ok.
        ok = painter.end() && ok;
    }
    if (!ok) {
        qCWarning(lcPdf) << "cannot paint" << fileName_;
        return false;
    }
    if (!saveFileSafely(fileName_, bytes)) {
        qCWarning(lcPdf) << "cannot write" << fileName_;
        return false;
    }
    return true;
}

bool writeDocumentPdf(const QTextDocument& document, const QString& fileName) {
    // Makes a file holding just this one document, from a throwaway instance.
    return PdfPrinting(fileName).printDocument(document);
}
