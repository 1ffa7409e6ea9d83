// A print run that keeps what the printer does not take: rich texts and pages alike go, in the
// run's order, into its PDF from the first job the printer refuses, and the printer is not asked
// again.
#include "core/unprintedpages.h"
#include "fakeprinting.h"
#include "pdfreadback.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {
QList<PrintedPage> pageWith(const QString& word) {
    PrintedPage page;
    page.texts.append(PrintedText{0, 0, QStringLiteral("Arial"), 12, word});
    return {page};
}
} // namespace

class TestUnprintedPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runAfterARefusal_data() {
        QTest::addColumn<int>("refuseFrom");
        QTest::addColumn<QStringList>("printed"); // what the printer took
        QTest::addColumn<QStringList>("kept");    // the PDF's pages, in order
        QTest::newRow("none refused") << 0 << QStringList{"pàgina", "text", "final"} << QStringList{};
        QTest::newRow("the rich text") << 2 << QStringList{"pàgina"} << QStringList{"text", "final"};
        QTest::newRow("from the first") << 1 << QStringList{} << QStringList{"pàgina", "text", "final"};
    }
    void runAfterARefusal() {
        QFETCH(int, refuseFrom);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        FakePrinting printer;
        printer.refuseFromJob = refuseFrom;
        const QString file = dir.filePath("fulls.pdf");
        RunPrinting run(printer, file);
        QVERIFY(run.print(pageWith("pàgina")));
        QVERIFY(run.printDocument(QTextDocument("text")));
        QVERIFY(run.print(pageWith("final")));
        QVERIFY(run.finish());

        QStringList took;
        for (const QList<PrintedPage>& job : printer.jobs)
            took << job[0].texts[0].text;
        // The rich text was the run's second job.
        if (!printer.documents.isEmpty()) took.insert(1, printer.documents[0]);
        QCOMPARE(took, printed);
        QCOMPARE(printer.attempts, refuseFrom ? refuseFrom : 3);
        QCOMPARE(QFileInfo::exists(file), !kept.isEmpty());
        if (kept.isEmpty()) {
            QCOMPARE(run.savedMessage(), QString());
            return;
        }
        QCOMPARE(run.savedMessage(), "La impressora ha rebutjat els fulls. S'han desat a:\n" + file);
        if (!pdfToolsInstalled()) QSKIP("poppler-utils is missing (tools/debian-packages.txt)");
        QCOMPARE(pdfPageCount(file), kept.size());
        QStringList pages;
        for (const PdfWord& word : pdfWords(file))
            pages << QStringLiteral("%1 %2").arg(word.page).arg(word.text);
        QStringList expected;
        for (int i = 0; i < kept.size(); ++i)
            expected << QStringLiteral("%1 %2").arg(i + 1).arg(kept[i]);
        QCOMPARE(pages, expected);
    }

    // With no printer the whole run goes into the PDF, and the message says there is none.
    void noPrinter() {
        QTemporaryDir dir;
        FakePrinting printer;
        printer.present = false;
        RunPrinting run(printer, dir.filePath("fulls.pdf"));
        QVERIFY(run.printDocument(QTextDocument("text")));
        QVERIFY(run.finish());
        QCOMPARE(printer.attempts, 0);
        QCOMPARE(run.savedMessage(),
                 "No hi ha cap impressora. Els fulls s'han desat a:\n" + dir.filePath("fulls.pdf"));
    }
};

QTEST_MAIN(TestUnprintedPages)
#include "tst_unprintedpages.moc"
