// Text comes in composed (NFC): the helper, and text boxes made by the control helper, whatever
// is pasted, typed or set into them.
#include "core/controls.h"
#include "core/cp1252.h"
#include "core/textinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

namespace {
QString nfd(const QString& text) {
    return text.normalized(QString::NormalizationForm_D);
}
// Types the text key by key, as a keyboard whose accent keys send combining marks would.
void type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}
const QString Catalan = QString::fromUtf8("Línia d'acceptació: cançó, pingüí, català, Àvia, col·legi.");
} // namespace

class TestTextInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toNfc_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("composed");
        QTest::newRow("composed stays") << Catalan << Catalan;
        QTest::newRow("decomposed") << nfd(Catalan) << Catalan;
        QTest::newRow("ŀ is left as it is") << QString::fromUtf8("coŀlegi") << QString::fromUtf8("coŀlegi");
        QTest::newRow("a mark with nothing to join")
            << QString::fromUtf8("\u0301a") << QString::fromUtf8("\u0301a");
        QTest::newRow("empty") << ""
                               << "";
    }
    void toNfc() {
        QFETCH(QString, text);
        QFETCH(QString, composed);
        QCOMPARE(::toNfc(text), composed);
        QCOMPARE(isNfc(text), text == composed);
    }

    // Pasted, set or typed (a letter, then its accent as a key of its own), the box holds the
    // composed text with the caret after what came in; one undo takes back a paste whole.
    void plainTextBoxKeepsItComposed_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("paste") << "paste";
        QTest::newRow("set") << "set";
        QTest::newRow("typed accent") << "type";
    }
    void plainTextBoxKeepsItComposed() {
        QFETCH(QString, how);
        QWidget window;
        auto* box = control<QPlainTextEdit>(&window, "Text1", 0, 0, 6000, 3000);
        window.show();
        box->setFocus();
        if (how == "paste") {
            box->setPlainText("Abans: ");
            box->moveCursor(QTextCursor::End);
            QApplication::clipboard()->setText(nfd(Catalan) + "\n" + nfd(Catalan));
            box->paste();
            QCOMPARE(box->toPlainText(), "Abans: " + Catalan + "\n" + Catalan);
            QCOMPARE(box->textCursor().position(), box->toPlainText().size());
            box->undo();
            QCOMPARE(box->toPlainText(), QString("Abans: "));
        } else if (how == "set") {
            box->setPlainText(nfd(Catalan));
            QCOMPARE(box->toPlainText(), Catalan);
        } else {
            type(box, QString::fromUtf8("canc\u0327o\u0301 i mes"));
            QCOMPARE(box->toPlainText(), QString::fromUtf8("cançó i mes"));
            QCOMPARE(box->textCursor().position(), box->toPlainText().size());
        }
    }

    void lineEditKeepsItComposed() {
        QWidget window;
        auto* box = control<QLineEdit>(&window, "Text2", 0, 0, 3000, 400);
        window.show();
        box->setFocus();
        QApplication::clipboard()->setText(nfd(QString::fromUtf8("pingüí")));
        box->paste();
        QCOMPARE(box->text(), QString::fromUtf8("pingüí"));
        QCOMPARE(box->cursorPosition(), 6);
        type(box, QString::fromUtf8(" cata\u0300"));
        QCOMPARE(box->text(), QString::fromUtf8("pingüí catà"));
        QCOMPARE(box->cursorPosition(), 11);
    }

    // A line box held to a record field takes a paste as one line of what the field can store.
    void fieldBoxTakesOneStorableLine_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line end") << "casa\n" << "casa ";
        QTest::newRow("CR LF and tab") << "ca\r\nsa\tgat" << "ca sa gat";
        QTest::newRow("outside the code page") << QString::fromUtf8("Zoë \U0001F600ő!") << QString::fromUtf8("Zoë !");
        QTest::newRow("kept as stored") << QString::fromUtf8("l·l ŀ €?") << QString::fromUtf8("l·l ŀ €?");
        QTest::newRow("combining accent") << nfd(QString::fromUtf8("català")) << QString::fromUtf8("català");
        QTest::newRow("too long: refused") << QString(11, QLatin1Char('x')) << QString();
        QTest::newRow("ŀ takes two bytes") << QString::fromUtf8("ŀŀŀŀŀx") << QString();
    }
    void fieldBoxTakesOneStorableLine() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QWidget window;
        auto* box = control<QLineEdit>(&window, "Text2", 0, 0, 3000, 400);
        box->setValidator(new StoredLengthValidator(10, box));
        window.show();
        box->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->cursorPosition(), int(shown.size()));
        QTest::keyClicks(box, "a");
        QCOMPARE(box->text(), cp1252Length(shown) < 10 ? shown + "a" : shown);
    }

    // Text dragged from another box into one held to a record: what fits moves; what the target
    // would cut comes in as a copy, so the source keeps what was refused.
    void dropsThatDoNotFitAreCopied_data() {
        QTest::addColumn<bool>("lineBox");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<int>("action");
        QTest::newRow("line box, fits") << true << "gat" << int(Qt::MoveAction);
        QTest::newRow("line box, too long") << true << "un gat molt gros" << int(Qt::CopyAction);
        QTest::newRow("text box, fits") << false << "gat" << int(Qt::MoveAction);
        QTest::newRow("text box, too long") << false << "un gat molt gros" << int(Qt::CopyAction);
    }
    void dropsThatDoNotFitAreCopied() {
        QFETCH(bool, lineBox);
        QFETCH(QString, dropped);
        QFETCH(int, action);
        QWidget window;
        QWidget* target = nullptr;
        if (lineBox) {
            auto* box = new QLineEdit(QStringLiteral("casa"), &window);
            box->setValidator(new StoredLengthValidator(10, box));
            target = box;
        } else {
            auto* box = new QPlainTextEdit(QStringLiteral("casa"), &window);
            keepWithinStoredLength(box, 10);
            target = box->viewport();
        }
        target->setGeometry(0, 40, 300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMimeData data;
        data.setText(dropped);
        QDragEnterEvent enter(QPoint(250, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(250, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(250, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        drop.setDropAction(Qt::MoveAction);
        // From outside the box (here, as from another program: the event names no source).
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(int(drop.dropAction()), action);
        const QString text = lineBox ? static_cast<QLineEdit*>(target)->text()
                                     : static_cast<QPlainTextEdit*>(target->parentWidget())->toPlainText();
        QCOMPARE(text, action == Qt::MoveAction ? "casa" + dropped : QString("casaun gat").left(lineBox ? 4 : 10));
    }

    // A box held to its record takes back what does not fit; undo still walks back through what
    // was typed and pasted, as in any box, and a text set too long is still cut.
    void undoGoesPastWhatWasTakenBack() {
        QWidget window;
        auto* box = new QPlainTextEdit(&window);
        keepWithinStoredLength(box, 5);
        window.show();
        box->setFocus();
        QTest::keyClicks(box, "hola");
        QApplication::clipboard()->setText(QStringLiteral("!!! i adéu"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("hola!"));
        QTest::keyClicks(box, " a"); // refused
        QCOMPARE(box->toPlainText(), QStringLiteral("hola!"));
        QStringList seen{box->toPlainText()};
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            if (box->toPlainText() != seen.last()) seen << box->toPlainText();
        }
        QCOMPARE(seen, (QStringList{"hola!", "hola", ""}));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("hola"));
        box->setPlainText(QStringLiteral("massa llarg"));
        QCOMPARE(box->toPlainText(), QStringLiteral("massa"));
    }
};

QTEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
