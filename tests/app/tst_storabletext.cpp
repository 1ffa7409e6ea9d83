// Every box whose text is saved into a code page 1252 record keeps to what the code page holds: a
// character it cannot hold (an emoji, "ā"), typed or pasted, is refused, as a line box held to its
// field refuses it, and never saved as "?". The spelling window and the exercise editor are
// tried in their own tests, with every way text comes in.
#include "comicstrip/comicboard.h"
#include "documents/familyletter.h"
#include "documents/letterbox.h"
#include "testservices.h"
#include "textentry.h"
#include "textwork/copytyping.h"
#include "workshop/newsboxes.h"
#include "workshop/newspage.h"
#include "workshop/newspagelayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {
const QString Given = QString::fromUtf8("x\u0101\U0001F600\u00E9");
const QString Kept = QString::fromUtf8("x\u00E9");

// The box of a window that a case writes into, emptied first.
using BoxOf = std::function<QWidget*(TestServices& t)>;
struct Box {
    const char* name;
    BoxOf box;
};

QWidget* emptied(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->clear();
    return box;
}

const std::vector<Box>& boxes() {
    static const std::vector<Box> all = {
        {"Form6 first caption", [](TestServices& t) { return emptied(t.forms().show<Form6>().Text3[0]); }},
        {"Form6 second caption", [](TestServices& t) { return emptied(t.forms().show<Form6>().PINTA[0]); }},
        {"Form61 title",
         [](TestServices& t) {
             Form61& f = t.forms().show<Form61>();
             return emptied(f.TEXT1[size_t(newsLayout(f.Label1).title)]);
         }},
        {"Form61 text",
         [](TestServices& t) {
             Form61& f = t.forms().show<Form61>();
             return emptied(f.TEXT1[size_t(newsLayout(f.Label1).bodies.first())]);
         }},
        {"Form12 letter", [](TestServices& t) { return emptied(t.forms().show<Form12>().Text1[2]); }},
    };
    return all;
}

QString textOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}
} // namespace

class TestStorableText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boxesRefuseWhatTheirRecordCannotHold_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("how");
        for (int b = 0; b < int(boxes().size()); ++b)
            for (Entry how : {Entry::Typed, Entry::Pasted})
                QTest::addRow("%s, %s", boxes()[size_t(b)].name, entryName(how)) << b << int(how);
    }
    void boxesRefuseWhatTheirRecordCannotHold() {
        QFETCH(int, box);
        QFETCH(int, how);
        TestServices t;
        QWidget* target = boxes()[size_t(box)].box(t);
        enterText(target, Entry(how), Given);
        QCOMPARE(textOf(target), Kept);
    }

    // The copy-typing model typed in its input box can be saved: it is kept to the code page too.
    void copyTypingModelKeepsToTheCodePage() {
        TestServices t;
        form50& f = t.forms().show<form50>();
        t.dialogs.answerInput(Given);
        f.SSSS_Click();
        QCOMPARE(f.Text2->toPlainText(), Kept);
        QCOMPARE(f.Label8->text(), Kept);
    }
};

QTEST_MAIN(TestStorableText)
#include "tst_storabletext.moc"
