// Text comes in composed (NFC): the helper, and text boxes made by the control helper, whatever
// is pasted, typed or set into them.
#include "core/controls.h"
#include "core/cp1252.h"
#include "core/textinput.h"
#include "platform/workcount.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>
#include <algorithm>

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

// The text's code points, to tell what failed.
QString codes(const QString& text) {
    QStringList out;
    for (const char32_t u : text.toUcs4())
        out << QString::number(quint32(u), 16);
    return out.join(QLatin1Char(' '));
}

// A long Catalan text, composed, of about the given size in characters.
QString catalanPage(qsizetype size) {
    const QString line = Catalan + QString::fromUtf8(" Què és això? L’àvia ha anat a l’hort amb el nét.\n");
    QString page;
    page.reserve(size + line.size());
    while (page.size() < size)
        page += line;
    return page;
}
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

    // Composed as Unicode composes (Qt's own NFC, on short texts), wherever the marks stand and
    // whatever stands around them, alone or inside a long text.
    void composesAsNfc_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Catalan, composed") << Catalan;
        QTest::newRow("Catalan, decomposed") << nfd(Catalan);
        QTest::newRow("several marks, out of order")
            << QString::fromUtf8("a\u0301\u0316 e\u0327\u0301 o\u0308\u0304");
        QTest::newRow("marks at the start") << QString::fromUtf8("\u0301\u0300a\u0300");
        QTest::newRow("mark at the end") << QString::fromUtf8("cafe\u0301");
        QTest::newRow("only marks") << QString::fromUtf8("\u0300\u0316\u0301");
        QTest::newRow("mark after a line break") << QString::fromUtf8("a\n\u0301 b\u2029\u0300");
        QTest::newRow("composed letter and another mark") << QString::fromUtf8("\u00EA\u0301 \u00E0\u0323");
        QTest::newRow("Greek") << QString::fromUtf8("\u03B1\u0313\u0301\u0345 \u1F00\u0345");
        QTest::newRow("Hangul jamo") << QString::fromUtf8("\u1100\u1161\u11A8 \u1100\u1161 \u1161\u11A8");
        QTest::newRow("Hangul syllable and final") << QString::fromUtf8("\uAC00\u11A8 \uAC01\u11A8");
        QTest::newRow("one-character decompositions") << QString::fromUtf8("\u212B \u2126 \u0340 \uF900");
        QTest::newRow("left decomposed by NFC") << QString::fromUtf8("\u0958 \u0915\u093C");
        QTest::newRow("vowel signs that join") << QString::fromUtf8("\u0B47\u0B3E \u0CBF\u0CD5 \u1025\u102E");
        QTest::newRow("surrogate pairs")
            << QString::fromUtf8("\U0001D15E \U0001F600\u0301 \U00011099\U000110BA");
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QString::fromUtf8("\u0301 a") +
                                                QChar(0xDC00) + QString::fromUtf8("\u0300");
        QTest::newRow("ŀ and a mark") << QString::fromUtf8("l\u0300ŀ\u0301");
        QTest::newRow("no marks") << QStringLiteral("casa, gat i gos");
    }
    void composesAsNfc() {
        QFETCH(QString, text);
        const QString nfc = text.normalized(QString::NormalizationForm_C);
        QCOMPARE(::toNfc(text), nfc);
        QCOMPARE(isNfc(text), text == nfc);
        const QString around = catalanPage(3000);
        QCOMPARE(::toNfc(around + text + around), around + nfc + around);
        QCOMPARE(::toNfc(text + text), QString(text + text).normalized(QString::NormalizationForm_C));
    }

    // A letter with thousands of marks (of several classes, out of order) is cut into stretches
    // of at most 30 marks by grapheme joiners, as Unicode's stream-safe format does, each
    // stretch composed as NFC composes it: reordering one long stretch takes the square of its
    // length, so such a text would stop the window for minutes. The marks are all kept.
    void longStretchesOfMarksAreCut_data() {
        QTest::addColumn<int>("marks");
        QTest::newRow("30: as it is") << 30;
        QTest::newRow("31") << 31;
        QTest::newRow("100") << 100;
        QTest::newRow("5,000") << 5000;
    }
    void longStretchesOfMarksAreCut() {
        QFETCH(int, marks);
        const char16_t kinds[] = {0x0301, 0x0323, 0x0308, 0x0328};
        QString text = QStringLiteral("a");
        for (int i = 0; i < marks; ++i)
            text += QChar(kinds[i % 4]);
        // What it gives: Qt's NFC of the text with a joiner after every 30 marks.
        QString cut = QStringLiteral("a");
        for (int i = 0; i < marks; ++i) {
            if (i > 0 && i % 30 == 0) cut += QChar(0x034F);
            cut += QChar(kinds[i % 4]);
        }
        QString expected;
        for (const QString& stretch : cut.split(QChar(0x034F)))
            expected += (expected.isEmpty() ? QString() : QString(QChar(0x034F))) +
                        stretch.normalized(QString::NormalizationForm_C);
        const QString composed = ::toNfc(text);
        QCOMPARE(composed.size(), expected.size());
        QCOMPARE(composed, expected);
        QVERIFY(isNfc(composed));
        QCOMPARE(::toNfc(composed), composed);
        // Around other text too.
        QCOMPARE(::toNfc(QStringLiteral("casa ") + text + QStringLiteral(" gat")),
                 QStringLiteral("casa ") + expected + QStringLiteral(" gat"));
    }

    // Every pair Unicode composes into one character, and every letter with its decomposition,
    // comes out as NFC gives it, after any text.
    void composesEveryCanonicalPair() {
        int pairs = 0;
        for (char32_t u = 0; u <= QChar::LastValidCodePoint; ++u) {
            if (QChar::decompositionTag(u) != QChar::Canonical) continue;
            const QString parts = QChar::decomposition(u);
            const QString texts[] = {parts, QStringLiteral("ab") + parts + QStringLiteral("c"),
                                     QString::fromUcs4(&u, 1) + QString::fromUtf8("\u0301")};
            for (const QString& text : texts) {
                const QString nfc = text.normalized(QString::NormalizationForm_C);
                if (::toNfc(text) != nfc)
                    QFAIL(qPrintable(QStringLiteral("%1 gave %2 for %3")
                                         .arg(codes(text), codes(::toNfc(text)), codes(nfc))));
            }
            ++pairs;
        }
        QVERIFY(pairs > 2000);
    }

    // Short mixes of letters, marks, jamo and pairs, drawn at random: each as NFC gives it. They
    // hold no pair that composes beyond U+FFFF: after one, Qt skips a character of a long text.
    void composesRandomMixes() {
        const QList<char32_t> pieces = {U'a',    U'e',    U'A',   U' ',   U'\n',  0x00E0, 0x0300, 0x0301,
                                        0x0316,  0x0327,  0x0308, 0x0344, 0x0345, 0x212B, 0x0958, 0x093C,
                                        0x0915,  0x1100,  0x1161, 0x11A8, 0xAC00, 0x0B47, 0x0B3E, 0x1D157,
                                        0x1D165, 0x1F600, 0x03B1, 0x0313, 0x00EA, 0x0140, 0x2019};
        QRandomGenerator random(78);
        for (int round = 0; round < 20000; ++round) {
            QList<char32_t> drawn;
            for (int n = 1 + int(random.bounded(8)); n > 0; --n)
                drawn << pieces[random.bounded(int(pieces.size()))];
            const QString text = QString::fromUcs4(drawn.constData(), drawn.size());
            const QString nfc = text.normalized(QString::NormalizationForm_C);
            if (::toNfc(text) != nfc)
                QFAIL(qPrintable(
                    QStringLiteral("%1 gave %2 for %3").arg(codes(text), codes(::toNfc(text)), codes(nfc))));
            QCOMPARE(isNfc(text), text == nfc);
        }
    }

    // One decomposed accent at the start of a long text: only the short runs where marks stand
    // are handed to Qt's composing, each character once, never the text after the accent (Qt
    // redoes the text after the accent for each accented letter there: minutes on a few
    // megabytes). Checking stops at the first run not composed. A text already composed comes
    // back as it is, not copied.
    void longTextComposesAtOnce() {
        using workcount::Work;
        const QString page = catalanPage(4 * 1024 * 1024);
        const QString given = QString::fromUtf8("a\u0300") + page;
        workcount::reset();
        const QString composed = ::toNfc(given);
        QVERIFY(composed == QString::fromUtf8("à") + page);
        const qint64 handed = workcount::value(Work::QtComposedChars);
        const qint64 longest = workcount::value(Work::LongestQtComposedRun);
        QVERIFY2(handed > 0 && handed <= given.size() && longest >= 2 && longest <= 8,
                 qPrintable(QStringLiteral("%1 characters handed, %2 at once").arg(handed).arg(longest)));

        workcount::reset();
        QVERIFY(!isNfc(given));
        QVERIFY2(workcount::value(Work::QtComposedChars) <= 8,
                 qPrintable(QString::number(workcount::value(Work::QtComposedChars))));
        QVERIFY(isNfc(page));
        QVERIFY(::toNfc(page).isSharedWith(page));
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
        workcount::reset();
        const auto recomposed = [] { return workcount::value(workcount::Work::CharactersRecomposed); };
        if (how == "paste") {
            box->setPlainText("Abans: ");
            box->moveCursor(QTextCursor::End);
            QApplication::clipboard()->setText(nfd(Catalan) + "\n" + nfd(Catalan));
            box->paste();
            QCOMPARE(box->toPlainText(), "Abans: " + Catalan + "\n" + Catalan);
            QCOMPARE(box->textCursor().position(), box->toPlainText().size());
            // It went in composed: nothing of it was replaced after.
            QCOMPARE(recomposed(), 0);
            box->undo();
            QCOMPARE(box->toPlainText(), QString("Abans: "));
        } else if (how == "set") {
            box->setPlainText(nfd(Catalan));
            QCOMPARE(box->toPlainText(), Catalan);
            // Composed in the box, from its first accent to its last.
            QVERIFY2(recomposed() > 0 && recomposed() < Catalan.size(),
                     qPrintable(QString::number(recomposed())));
        } else {
            type(box, QString::fromUtf8("canc\u0327o\u0301 i mes"));
            QCOMPARE(box->toPlainText(), QString::fromUtf8("cançó i mes"));
            QCOMPARE(box->textCursor().position(), box->toPlainText().size());
            QCOMPARE(recomposed(), 2); // each accented letter as its accent came
        }
    }

    // A decomposed paste or drop goes into the document once, composed already: composed after it
    // went in, a long paste was laid into the box a second time.
    void decomposedPasteGoesInOnceComposed_data() {
        QTest::addColumn<bool>("drop");
        QTest::newRow("paste") << false;
        QTest::newRow("drop") << true;
    }
    void decomposedPasteGoesInOnceComposed() {
        QFETCH(bool, drop);
        QWidget window;
        auto* box = control<QPlainTextEdit>(&window, "Text1", 0, 0, 6000, 3000);
        window.show();
        box->setPlainText("Abans: ");
        box->moveCursor(QTextCursor::End);
        const QString page = catalanPage(20000);
        const QString decomposed = nfd(page);
        QList<int> added;
        connect(box->document(), &QTextDocument::contentsChange, box,
                [&added](int, int, int charsAdded) { added << charsAdded; });
        workcount::reset();
        if (drop) {
            QMimeData data;
            data.setText(decomposed);
            const QPoint end = box->cursorRect().center();
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &enter);
            QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &move);
            QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &event);
        } else {
            QApplication::clipboard()->setText(decomposed);
            box->paste();
        }
        QVERIFY(box->toPlainText() == "Abans: " + page);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first(), int(page.size()));
        // Composed run by run, each mark with its letter: Qt's composing of the whole text, which
        // takes the square of its length, counts nothing here.
        using workcount::Work;
        const qint64 marks =
            std::count_if(decomposed.cbegin(), decomposed.cend(), [](QChar c) { return c.isMark(); });
        const qint64 handed = workcount::value(Work::QtComposedChars);
        QVERIFY2(handed >= 2 * marks && handed <= 2 * decomposed.size(),
                 qPrintable(QStringLiteral("%1 handed, %2 marks").arg(handed).arg(marks)));
        // A letter and its mark at once, never more than a few characters.
        const qint64 longest = workcount::value(Work::LongestQtComposedRun);
        QVERIFY2(longest >= 2 && longest <= 8, qPrintable(QString::number(longest)));
        QCOMPARE(workcount::value(Work::CharactersRecomposed), 0);
        box->undo();
        QCOMPARE(box->toPlainText(), QString("Abans: "));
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

    // A text box kept to the code page takes what it holds, line breaks and tabs too, and leaves
    // out the rest; one undo takes back the paste whole.
    void storableBoxLeavesOutWhatTheCodePageLacks() {
        QWidget window;
        auto* box = control<QPlainTextEdit>(&window, "Text1", 0, 0, 6000, 3000);
        keepStorable(box);
        QVERIFY(keepsStorable(box));
        window.show();
        box->setFocus();
        QApplication::clipboard()->setText(QString::fromUtf8("a\U0001F600\tb\nc\u0101 ") +
                                           nfd(QString::fromUtf8("é€ŀ")));
        box->paste();
        QCOMPARE(box->toPlainText(), QString::fromUtf8("a\tb\nc é€ŀ"));
        box->undo();
        QCOMPARE(box->toPlainText(), QString());
        QVERIFY(!keepsStorable(control<QPlainTextEdit>(&window, "Text2")));
    }

    // A line box held to a record field takes a paste as one line of what the field can store.
    void fieldBoxTakesOneStorableLine_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line end") << "casa\n"
                                  << "casa ";
        QTest::newRow("CR LF and tab") << "ca\r\nsa\tgat"
                                       << "ca sa gat";
        QTest::newRow("outside the code page")
            << QString::fromUtf8("Zoë \U0001F600ő!") << QString::fromUtf8("Zoë !");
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
        QDragEnterEvent enter(QPoint(250, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::ShiftModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(250, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::ShiftModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(250, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::ShiftModifier);
        drop.setDropAction(Qt::MoveAction);
        // From outside the box (here, as from another program: the event names no source).
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(int(drop.dropAction()), action);
        const QString text = lineBox ? static_cast<QLineEdit*>(target)->text()
                                     : static_cast<QPlainTextEdit*>(target->parentWidget())->toPlainText();
        QCOMPARE(text,
                 action == Qt::MoveAction ? "casa" + dropped : QString("casaun gat").left(lineBox ? 4 : 10));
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
