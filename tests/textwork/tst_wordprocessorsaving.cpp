// The word processor's saves, written aside while the window waits with the save's panel: the save
// button's, and Save in the question before a changed document goes; failures and cancels keep
// the old file byte for byte. The session's end alone saves on the window's thread.
#include "hangguard.h"
#include "richtext/richtext.h"
#include "textwork/documentopening.h"
#include "textwork/documentsaving.h"
#include "wordprocessorwindow.h"
#include "workerhold.h"

#include <QPointer>
#include <QPushButton>
#include <optional>

using namespace wordprocessortest;

class TestForm18Saving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveFailureKeepsTheOldFile() {
        Window w;
        w.text()->setPlainText(QString("un text prou llarg per passar del límit").repeated(20));
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("vell.rtf");
        QVERIFY(writeFileBytes(path, "{\\rtf1 vell}"));
        w.t.dialogs.answerOpen(path);
        {
            WriteLimit limit(64);
            w.click(w.f->Label23);
        }
        QCOMPARE(w.t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(readFileBytes(path), QByteArray("{\\rtf1 vell}"));
    }

    // A document may go while its save still copies it (one refused once laid out goes at once):
    // the save ends cancelled, touching nothing of it, and the file stays as it was.
    void aSaveWhoseDocumentGoesEndsCancelled() {
        const QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("conte.rtf");
        const QByteArray old = "{\\rtf1 vell}";
        QVERIFY(writeFileBytes(path, old));
        auto doc = std::make_unique<QTextDocument>();
        doc->setPlainText(QStringLiteral("Hi havia una vegada\n").repeated(2000));
        DocumentSaving saving(path, *doc);
        QSignalSpy finished(&saving, &DocumentSaving::finished);
        doc.reset();
        QVERIFY(finished.wait(HangGuardMs));
        QCOMPARE(saving.outcome(), DocumentSaving::Outcome::Cancelled);
        QCOMPARE(readFileBytes(path), old);
    }

    // At the session's end the answer is wanted before the question returns: Save writes the
    // document there and then, and the session may end.
    void aSaveAtTheSessionEndIsWrittenAtOnce() {
        Window w;
        auto& d = w.t.dialogs;
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("conte.rtf");
        QVERIFY(writeFileBytes(path, "{\\rtf1 Hi havia}"));
        d.answerOpen(path);
        w.click(w.f->Label22);
        w.text()->moveCursor(QTextCursor::End);
        w.type(" una vegada");
        d.answerUnsaved(Dialogs::Unsaved::Save);
        QVERIFY(w.t.forms().mayEndSession());
        QVERIFY(!w.f->savingDocument());
        QTextDocument saved;
        QVERIFY(rtf::load(path, saved));
        QCOMPARE(saved.toPlainText(), QString("Hi havia una vegada"));
        QVERIFY(!w.text()->document()->isModified());
        QVERIFY(d.messages.isEmpty());
    }

#ifdef TAUDRIN_TEST_SEAMS
    // The save button's save is encoded on a thread of its own while the window takes no input, and
    // held there: seen to the end it writes the document; cancelled (the button or Escape), or cut
    // short by the window closing, it leaves the old file byte for byte and the document changed,
    // and the window goes on (or goes) at once.
    void saveIsWrittenAside_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("seen to the end") << "end";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window closed") << "close";
    }
    void saveIsWrittenAside() {
        QFETCH(QString, how);
        WorkerHold hold(&setSavingProgressSeam);
        auto w = std::make_unique<Window>();
        QTextDocument* doc = w->text()->document();
        doc->addResource(QTextDocument::ImageResource, QUrl("picture:1"), pictureOfSize(QSize(60, 40)));
        QTextCursor c(doc);
        c.insertText("Hi havia una vegada ");
        QTextImageFormat image;
        image.setName("picture:1");
        c.insertImage(image);
        const QTemporaryDir folder; // outlives the window's own folders
        const QString path = QDir(folder.path()).filePath("conte.rtf");
        const QByteArray old = "{\\rtf1 vell}";
        QVERIFY(writeFileBytes(path, old));
        w->t.dialogs.answerOpen(path);
        QTest::mouseClick(w->f->Label23, Qt::LeftButton);
        QVERIFY(w->f->savingDocument());
        QVERIFY(w->f->savingPanel());
        QVERIFY(hold.reached());
        QVERIFY(hold.offWindowThread());
        const QPointer<DocumentSaving> saving = w->f->findChild<DocumentSaving*>();
        QVERIFY(saving);
        QSignalSpy gone(saving.data(), &QObject::destroyed);
        // Nothing typed goes in meanwhile, and nothing else starts.
        const QString text = w->text()->toPlainText();
        QTest::keyClick(w->text(), Qt::Key_X);
        const int requests = w->t.dialogs.openRequests.size();
        w->f->Label22_Click();
        QCOMPARE(w->t.dialogs.openRequests.size(), requests);
        QCOMPARE(w->text()->toPlainText(), text);

        if (how == "end") {
            QSignalSpy ended(w->f, &Form18::documentSavingEnded);
            hold.release();
            QVERIFY(ended.wait(5 * 60 * 1000));
            QTextDocument saved;
            QVERIFY(rtf::load(path, saved));
            QCOMPARE(saved.toPlainText(), text);
            QCOMPARE(picturesOf(saved), (QList<Placed>{{0, QSize(60, 40)}}));
            QVERIFY(!doc->isModified());
            QVERIFY(w->f->closeQuestion().contains("conte.rtf"));
        } else {
            if (how == "cancel") {
                w->f->savingPanel()->CancelButton->click();
            } else if (how == "Escape") {
                QTest::keyClick(w->text(), Qt::Key_Escape);
            } else {
                w->t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
                QVERIFY(w->f->close());
                QVERIFY(closedWindowGone(w->f));
                QVERIFY(!hold.lapsed());
                w.reset();
            }
            if (w) {
                QVERIFY(!w->f->savingDocument());
                QVERIFY(!w->f->savingPanel());
                QVERIFY(doc->isModified());
            }
            hold.release();
            QVERIFY(gone.wait(5 * 60 * 1000));
            QCOMPARE(readFileBytes(path), old);
            if (w) {
                QVERIFY(doc->isModified());
                QVERIFY(!w->f->closeQuestion().contains("conte.rtf"));
            }
        }
        if (w) QVERIFY(w->t.dialogs.messages.isEmpty());
        QVERIFY(!hold.lapsed());
    }

    // Save in the question before a changed document goes writes aside as the save button does,
    // the window held with the save's panel: once written whole the window closes, or the other
    // document opens; a cancel or a failure keeps the window and its document, the file byte for
    // byte, and closes or opens nothing.
    void questionSaveIsWrittenAside_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("how");
        for (const char* when : {"closing", "opening another"})
            for (const char* how : {"end", "cancel", "fail"})
                QTest::addRow("%s, %s", when, how) << when << how;
    }
    void questionSaveIsWrittenAside() {
        QFETCH(QString, when);
        QFETCH(QString, how);
        const bool closing = when == "closing";
        WorkerHold hold(&setSavingProgressSeam);
        Window w;
        auto& d = w.t.dialogs;
        const QTemporaryDir folder; // outlives the window's own folders
        const QString path = QDir(folder.path()).filePath("conte.rtf");
        const QString other = QDir(folder.path()).filePath("altre.rtf");
        QVERIFY(writeFileBytes(path, "{\\rtf1 Hi havia}"));
        QVERIFY(writeFileBytes(other, "{\\rtf1 Un altre conte}"));
        const QByteArray old = readFileBytes(path);
        d.answerOpen(path);
        w.click(w.f->Label22);
        QTextDocument* doc = w.text()->document();
        doc->addResource(QTextDocument::ImageResource, QUrl("picture:1"), pictureOfSize(QSize(60, 40)));
        QTextCursor c(doc);
        c.movePosition(QTextCursor::End);
        c.insertText(" una vegada ");
        QTextImageFormat image;
        image.setName("picture:1");
        c.insertImage(image);
        const QString text = w.text()->toPlainText();
        QVERIFY(doc->isModified());
        const QPointer<Form18> form(w.f);
        const int requests = d.openRequests.size();

        d.answerUnsaved(Dialogs::Unsaved::Save);
        if (closing) {
            QVERIFY(!w.f->close());
        } else {
            d.answerOpen(other);
            QTest::mouseClick(w.f->Label22, Qt::LeftButton);
        }
        // Asked once, and the window stays while the file is written aside.
        QCOMPARE(d.unsavedTexts.size(), 1);
        QVERIFY(w.t.forms().isLoaded("Form18"));
        QVERIFY(w.f->savingDocument());
        QVERIFY(w.f->savingPanel());
        QCOMPARE(d.openRequests.size(), requests);
        QVERIFY(hold.reached());
        QVERIFY(hold.offWindowThread());
        // A second close waits for it too.
        if (closing) QVERIFY(!w.f->close());

        const QPointer<DocumentSaving> saving = w.f->findChild<DocumentSaving*>();
        QVERIFY(saving);
        QSignalSpy gone(saving.data(), &QObject::destroyed);
        std::optional<WriteLimit> full;
        if (how == "cancel")
            w.f->savingPanel()->CancelButton->click();
        else if (how == "fail")
            full.emplace(8);
        hold.release();
        QVERIFY(gone.wait(5 * 60 * 1000));
        full.reset();
        if (how == "end") {
            QTextDocument saved;
            QVERIFY(rtf::load(path, saved));
            QCOMPARE(saved.toPlainText(), text);
            QCOMPARE(picturesOf(saved), (QList<Placed>{{0, QSize(60, 40)}}));
            if (closing) {
                QVERIFY(closedWindowGone(form));
                QVERIFY(!w.t.forms().isLoaded("Form18"));
            } else {
                w.settle();
                QCOMPARE(w.text()->toPlainText(), QString("Un altre conte"));
                QVERIFY(w.f->closeQuestion().contains("altre.rtf"));
            }
            QVERIFY(d.messages.isEmpty());
        } else {
            QCOMPARE(readFileBytes(path), old);
            QCOMPARE(d.messages, how == "fail" ? QStringList{"Error"} : QStringList());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(form);
            QVERIFY(w.t.forms().isLoaded("Form18"));
            QVERIFY(!w.f->savingDocument());
            QVERIFY(!w.f->openingDocument());
            QCOMPARE(w.text()->toPlainText(), text);
            QVERIFY(doc->isModified());
            QCOMPARE(d.openRequests.size(), requests);
            QCOMPARE(readFileBytes(other), QByteArray("{\\rtf1 Un altre conte}"));
        }
        QCOMPARE(d.unsavedTexts.size(), 1);
        QVERIFY(!hold.lapsed());
    }
#endif
};

QTEST_MAIN(TestForm18Saving)
#include "tst_wordprocessorsaving.moc"
