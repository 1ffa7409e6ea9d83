// The word processor's printing when the printer can't print: the document, or the selection,
// goes into a PDF in "fulls" and the user is told where; a job that fails says "Error".
#include "core/controls.h"
#include "core/sharedstate.h"
#include "pdfreadback.h"
#include "testservices.h"
#include "textwork/richtextbox.h"
#include "textwork/wordprocessor.h"

#include <QDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {
const QString NoPrinter = QStringLiteral("No hi ha cap impressora. Els fulls s'han desat a:\n");
const QString Refused = QStringLiteral("La impressora ha rebutjat els fulls. S'han desat a:\n");
} // namespace

class TestForm18Printing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notPrinted_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("refuseFrom");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<QString>("message"); // before the PDF's path; empty for no PDF
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("no printer") << false << 0 << 0 << NoPrinter << QStringList();
        QTest::newRow("the printer refuses it") << true << 1 << 0 << Refused << QStringList();
        QTest::newRow("the job fails") << true << 0 << 1 << QString() << QStringList{"Error"};
        // A printer that takes the job (a paused one holds it): nothing else happens.
        QTest::newRow("printed") << true << 0 << 0 << QString() << QStringList();
    }
    void notPrinted() {
        QFETCH(bool, present);
        QFETCH(int, refuseFrom);
        QFETCH(int, failAt);
        QFETCH(QString, message);
        QFETCH(QStringList, errors);
        TestServices t;
        Form18& f = t.forms().show<Form18>();
        t.state().setActivityCode(999);
        t.printing.present = present;
        t.printing.refuseFromJob = refuseFrom;
        t.printing.failAtJob = failAt;
        // Lines enough for more than one page, then a last line that is left out of the selection.
        QStringList lines;
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("línia%1").arg(i);
        const QString text = lines.join('\n') + QStringLiteral("\nfora");
        f.RichTextBox1->setPlainText(text);
        QTextCursor selection = f.RichTextBox1->textCursor();
        selection.setPosition(0);
        selection.setPosition(text.indexOf(QStringLiteral("\nfora")), QTextCursor::KeepAnchor);
        f.RichTextBox1->setTextCursor(selection);

        QTest::mouseClick(f.Label24, Qt::LeftButton);

        QCOMPARE(t.printing.documents.size(), message.isEmpty() && errors.isEmpty() ? 1 : 0);
        const QDir fulls(QDir(t.programFolder()).filePath("fulls"));
        const QStringList files = fulls.entryList({"*.pdf"}, QDir::Files);
        if (message.isEmpty()) {
            QVERIFY(files.isEmpty());
            QCOMPARE(t.dialogs.messages, errors);
            QVERIFY(t.launcher.requests.isEmpty());
            return;
        }
        QCOMPARE(files.size(), 1);
        const QString path = fulls.filePath(files[0]);
        QCOMPARE(t.dialogs.messages, QStringList{message + path});
        QCOMPARE(t.dialogs.messageTitles, QStringList{"Taudrin"});
        QCOMPARE(t.launcher.requests, QStringList{"url: " + QUrl::fromLocalFile(path).toString()});
        if (!pdfToolsInstalled()) QSKIP("poppler-utils is missing (tools/debian-packages.txt)");
        // The whole selection, on its pages, and nothing else.
        const QList<PdfWord> words = pdfWords(path);
        QCOMPARE(words.size(), 120);
        QCOMPARE(words.first().text, QString("línia1"));
        QCOMPARE(words.last().text, QString("línia120"));
        QVERIFY(words.last().page > 1);
        QCOMPARE(pdfPageCount(path), words.last().page);
    }

    // Each printing is a run of its own: a second one without a printer makes a second PDF.
    void eachPrintingMakesItsOwnPdf() {
        TestServices t;
        Form18& f = t.forms().show<Form18>();
        t.state().setActivityCode(999);
        t.printing.present = false;
        f.RichTextBox1->setPlainText("primera");
        QTest::mouseClick(f.Label24, Qt::LeftButton);
        f.RichTextBox1->setPlainText("segona");
        QTest::mouseClick(f.Label24, Qt::LeftButton);
        const QDir fulls(QDir(t.programFolder()).filePath("fulls"));
        const QStringList files = fulls.entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QCOMPARE(t.dialogs.messages.size(), 2);
        if (!pdfToolsInstalled()) QSKIP("poppler-utils is missing (tools/debian-packages.txt)");
        QStringList texts;
        for (const QString& file : files)
            texts << pdfWords(fulls.filePath(file)).value(0).text;
        texts.sort();
        QCOMPARE(texts, (QStringList{"primera", "segona"}));
    }
};

QTEST_MAIN(TestForm18Printing)
#include "tst_wordprocessorprinting.moc"
