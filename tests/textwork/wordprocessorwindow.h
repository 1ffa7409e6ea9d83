#pragma once
// The word processor opened by a test, its text box at hand, and the pictures a document holds.
#include "core/controls.h"
#include "core/fonts.h"
#include "core/sharedstate.h"
#include "files.h"
#include "fulldisk.h"
#include "picturekit/picturefilelist.h"
#include "platform/dialogs.h"
#include "platform/pagepainting.h"
#include "richtext/richtext.h"
#include "richtext/shownheight.h"
#include "testservices.h"
#include "textwork/richtextbox.h"
#include "textwork/wordprocessing.h"
#include "textwork/wordprocessor.h"
#include "textwork/wordprocessorart.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTextList>

namespace wordprocessortest {
struct Window {
    TestServices t;
    Form18* f = nullptr;

    Window() {
        f = &t.forms().show<Form18>();
        t.state().setActivityCode(999);
    }
    QTextEdit* text() const { return f->RichTextBox1; }
    void select(int from, int to) {
        QTextCursor c = text()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        text()->setTextCursor(c);
    }
    void caretAt(int at) { select(at, at); }
    // The format of the character at position at (the one after it).
    QTextCharFormat formatAt(int at) const {
        QTextCursor c(text()->document());
        c.setPosition(at + 1);
        return c.charFormat();
    }
    // A click; one that starts opening or saving a document waits, as the user does, until the
    // document is shown or saved, or given up (an opening may follow the question's save).
    void click(ClickZone* zone) {
        QTest::mouseClick(zone, Qt::LeftButton);
        settle();
    }
    // The window may close once the question's save has written the document.
    void settle() {
        const QPointer<Form18> window(f);
        while (window && (window->openingDocument() || window->savingDocument())) {
            waitForOpening();
            if (window) waitForSaving();
        }
    }
    void waitForOpening() {
        if (!f->openingDocument()) return;
        QSignalSpy ended(f, &Form18::documentOpeningEnded);
        QVERIFY(ended.wait(5 * 60 * 1000));
    }
    void waitForSaving() {
        if (!f->savingDocument()) return;
        QSignalSpy ended(f, &Form18::documentSavingEnded);
        QVERIFY(ended.wait(5 * 60 * 1000));
    }
    // A paste made aside: waits until it is put in, refused or given up.
    void waitForPasting() {
        if (!f->pastingText()) return;
        QSignalSpy ended(f->RichTextBox1, &RichTextBox::pasteEnded);
        QVERIFY(ended.wait(5 * 60 * 1000));
    }
    void type(const QString& keys) {
        for (QChar c : keys)
            QTest::keyClick(text(), c.toLatin1());
    }
    QPoint swatch(int row, int column) const { return wordprocessorart::swatchRect(row, column).center(); }
    QString documents() const { return QDir(t.programFolder()).filePath("procesador"); }
    // Saved through the save button under name in the documents' folder, without a message: its path.
    QString saveAs(const QString& name) {
        const QString saved = QDir(documents()).filePath(name);
        t.dialogs.answerOpen(saved);
        click(f->Label23);
        if (!t.dialogs.messages.isEmpty()) return {};
        return saved;
    }

    // A file in the list's folder, listed and clicked.
    void listAndClick(const QString& name) {
        f->File1->Refresh();
        const QList<QListWidgetItem*> items = f->File1->findItems(name, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        f->File1->setCurrentItem(items.first());
        f->File1_Click();
    }
    QString inList(const QString& name) const {
        QDir().mkpath(f->File1->Path());
        return QDir(f->File1->Path()).filePath(name);
    }
};

// The pictures of a document: the paragraph each lies in and its shown size.
struct Placed {
    int block;
    QSize size;
    bool operator==(const Placed&) const = default;
};
inline QList<Placed> picturesOf(const QTextDocument& doc) {
    QList<Placed> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                for (int i = 0; i < it.fragment().length(); ++i)
                    out << Placed{b.blockNumber(), QSize(qRound(f.width()), qRound(f.height()))};
            }
    return out;
}
inline QImage pictureOfSize(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 90));
    return image;
}

} // namespace wordprocessortest
