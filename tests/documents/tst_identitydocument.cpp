// The identity-document window: its design, the person drawn from the program's generator, the
// check of "CORREGIR", "ENTRAR DADES", the keyboard order, long values fitted to their labels and
// a fresh start after closing.
#include "core/controls.h"
#include "core/random.h"
#include "documents/identitydocument.h"
#include "documents/sampleperson.h"
#include "testservices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace sampleperson;

namespace {
// Black is the text colour of a right answer and of an unchecked one; DarkRed marks an answer the
// last check found wrong.
const QColor Black(0, 0, 0);
const QColor DarkRed(128, 0, 0);

// The window, open, with a copy of the generator as it stood before the window drew.
struct Drill {
    TestServices t;
    // Members are initialised before the constructor body runs, so this copy is taken before the
    // window is shown and makes its first draw; replaying it reproduces the window's own person.
    Random expected = t.random;
    // Set in the constructor and owned by the forms service, which the close test checks unloads
    // it.
    Form13* f = nullptr;

    Drill() {
        // The window is shown before the activity code is set, and the code is nonzero so the
        // close test can see it fall back to 0.
        f = &t.forms().show<Form13>();
        t.state().setActivityCode(1000);
    }
    Person nextPerson() {
        // Each call advances the copied generator, so the first call yields the person the window
        // shows and the next call yields the one drawn after "ENTRAR DADES" or a reopen.
        return DrawSamplePerson([this] { return expected.Rnd(); }, ProvinceList);
    }
    // The model labels in the order of the draw.
    QStringList models() const {
        QStringList out;
        // i12 and i13 are not part of the draw; i14 follows i11, then the phone and the number,
        // which is the order a Person iterates in.
        for (QLabel* l : {f->i1, f->i2, f->i3, f->i4, f->i5, f->i6, f->i7, f->i8, f->i9, f->i10, f->i11,
                          f->i14, f->telefono, f->numero})
            out << l->text();
        return out;
    }
    // Each character goes as its own key click carrying that text, so the widget sees it as typed,
    // with no key code.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Types into a field, as it stands: a text box or a combo's text.
    void answer(const Form13::Item& item, const QString& text) {
        // An item holds either a text box or a combo; a combo is answered through its editable
        // line.
        QLineEdit* edit = item.text ? item.text : item.combo->lineEdit();
        // Clearing first makes the typed text replace any earlier answer instead of being appended
        // to it.
        edit->clear();
        type(edit, text);
    }
    // Clicking "CORREGIR" runs the check of every answer at once.
    void correct() { QTest::mouseClick(f->Command1, Qt::LeftButton); }
    static QColor colour(const Form13::Item& item) {
        const QLineEdit* edit = item.text ? item.text : item.combo->lineEdit();
        // The check signals right or wrong only through the Text colour of the answer's line edit.
        return edit->palette().color(QPalette::Text);
    }
};

// Family is compared exactly and size as a fractional point value, so 14.25 and 14 differ.
void checkFont(QWidget* w, const char* family, double points, bool bold) {
    QCOMPARE(w->font().family(), QString(family));
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);
}
} // namespace

class TestForm13 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void design() {
        Drill d;
        Form13& f = *d.f;
        QCOMPARE(f.windowTitle(), QString("Passaport-Document d'identitat"));
        // The client area below the menu bar has the design size, not the whole window.
        QCOMPARE(f.client->size(), QSize(937, 631));
        QCOMPARE(f.client->palette().color(QPalette::Window), QColor(128, 128, 128));
        // The single menu action is "ENTRAR DADES" itself, a plain action with no submenu.
        QCOMPARE(f.menuBar()->actions().size(), 1);
        QCOMPARE(f.ENTRASS->text(), QString("ENTRAR DADES"));
        QCOMPARE(f.ENTRASS->objectName(), QString("ENTRASS"));
        QVERIFY(!f.ENTRASS->menu());
        QCOMPARE(f.Picture1->geometry(), QRect(100, 24, 842, 579));
        QVERIFY(f.Picture1->AutoSize());
        QCOMPARE(f.Picture1->Picture().size(), QSize(842, 579));

        const QStringList captions{"Nom:",
                                   "Cognom primer",
                                   QString::fromUtf8("Número document d'identitat"),
                                   "Cognom segon",
                                   "Data naixement:",
                                   QString::fromUtf8("Població naixement"),
                                   "Provincia",
                                   "Carrer",
                                   QString::fromUtf8("Número"),
                                   QString::fromUtf8("Població"),
                                   "Provincia",
                                   QString::fromUtf8("Telèfon")};
        // Twelve captions, Label2_0 to Label2_11, all drawn over the picture with no background of
        // their own.
        for (int i = 0; i < 12; ++i) {
            QLabel* caption = f.Label2[size_t(i)];
            QCOMPARE(caption->objectName(), QString("Label2_%1").arg(i));
            QCOMPARE(caption->parentWidget(), f.Picture1);
            QCOMPARE(caption->text(), captions[i]);
            checkFont(caption, "MS Sans Serif", 12, false);
            QVERIFY(!caption->autoFillBackground());
        }
        QCOMPARE(f.Label2[0]->geometry(), QRect(73, 48, 52, 19));
        QCOMPARE(f.Label2[2]->geometry(), QRect(74, 222, 217, 19));

        // Every model label and every answer widget sits on the picture; answers start empty and
        // black.
        for (const Form13::Item& item : f.items()) {
            checkFont(item.model, "Courier New", 14.25, true);
            QCOMPARE(item.model->palette().color(QPalette::WindowText), QColor(64, 64, 64));
            QVERIFY(!item.model->autoFillBackground());
            QCOMPARE(item.model->parentWidget(), f.Picture1);
            QCOMPARE(item.answer->parentWidget(), f.Picture1);
            QCOMPARE(Drill::colour(item), Black);
            QVERIFY(Form13::answerText(item).isEmpty());
        }
        QCOMPARE(f.i8->geometry(), QRect(506, 138, 139, 25));
        QCOMPARE(f.i14->geometry(), QRect(536, 380, 265, 25));
        // The first name's label is as wide as the longest first name.
        const QFontMetrics metrics(f.i1->font());
        // The label must fit the widest name in the table at its own font, so no first name is
        // ever clipped.
        for (const QString& name : FirstNameTable)
            QVERIFY(metrics.horizontalAdvance(name) <= f.i1->width());
        QCOMPARE(f.i1->pos(), QPoint(120, 48));
        QCOMPARE(f.i1->height(), 22);

        // Slot 8 of the text-box array is empty; each of the other twelve must exist with its
        // indexed name.
        QVERIFY(!f.Text1[8]);
        for (int i = 0; i < 13; ++i) {
            if (i == 8) continue;
            QCOMPARE(f.Text1[size_t(i)]->objectName(), QString("Text1_%1").arg(i));
            checkFont(f.Text1[size_t(i)], "Courier New", 14.25, true);
            // Slots 3 and 4 take two characters and slot 5 takes four; the rest keep QLineEdit's
            // default limit of 32767.
            const int most = i == 3 || i == 4 ? 2 : i == 5 ? 4 : 32767;
            QCOMPARE(f.Text1[size_t(i)]->maxLength(), most);
        }
        QCOMPARE(f.Text1[0]->geometry(), QRect(70, 66, 330, 30));
        QCOMPARE(f.Text1[5]->geometry(), QRect(568, 208, 61, 26));

        for (QComboBox* combo : {f.Combo1, f.Combo2}) {
            // Both province combos must be editable, so their answers are read from and written to
            // a line edit.
            QVERIFY(combo->isEditable());
            checkFont(combo, "Courier New", 15.75, false);
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            // Both combos list the provinces in the same order as the generator's ProvinceList,
            // and each starts with no text.
            QCOMPARE(entries, ProvinceList);
            QVERIFY(combo->currentText().isEmpty());
            // The open list shows its longest entry whole.
            int widest = 0;
            for (const QString& entry : entries)
                widest = std::max(widest, QFontMetrics(combo->font()).horizontalAdvance(entry));
            // The popup must be strictly wider than the widest entry measured in the combo's font.
            QVERIFY(combo->view()->minimumWidth() > widest);
        }
        QCOMPARE(f.Combo1->geometry(), QRect(616, 136, 166, 31));
        QCOMPARE(f.Combo2->geometry(), QRect(464, 402, 166, 31));

        QCOMPARE(f.Command1->text(), QString("CORREGIR"));
        QCOMPARE(f.Command1->geometry(), QRect(552, 482, 148, 26));
        checkFont(f.Command1, "Arial", 14.25, true);
    }

    void firstPersonComesFromTheProgramGenerator() {
        Drill d;
        const Person first = d.nextPerson();
        // The window's labels, read in draw order, must equal the person drawn from the copied
        // generator.
        QCOMPARE(d.models(), QStringList(first.begin(), first.end()));
    }

    // Blanks around the answer are accepted, case is not ignored, and an empty answer counts as
    // wrong.
    void checkOneField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("blanks around") << " Pons " << true;
        QTest::newRow("as shown") << "Pons" << true;
        QTest::newRow("lower case") << "pons" << false;
        QTest::newRow("empty") << "" << false;
    }
    void checkOneField() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Drill d;
        // Setting the model directly makes the expected answer independent of the draw.
        d.f->i2->setText("Pons");
        // Item 1 is answered in a text box, which the check below reads through item.text.
        const Form13::Item item = d.f->items()[1];
        d.answer(item, typed);
        d.correct();
        // A right answer stays exactly as typed, blanks included; a wrong one is cleared and turns
        // dark red.
        QCOMPARE(item.text->text(), right ? typed : QString());
        QCOMPARE(Drill::colour(item), right ? Black : DarkRed);
    }

    // Unlike text boxes, a combo answer with a trailing blank is wrong, and it is emptied.
    void comboAnswersAreNotTrimmed() {
        Drill d;
        d.f->i8->setText("Lugo");
        // Item 8 is the first province combo, which this check confirms before typing.
        const Form13::Item item = d.f->items()[8];
        QCOMPARE(item.combo, d.f->Combo1);
        d.answer(item, "Lugo ");
        d.correct();
        QVERIFY(d.f->Combo1->currentText().isEmpty());
        QCOMPARE(Drill::colour(item), DarkRed);
        d.answer(item, "Lugo");
        d.correct();
        QCOMPARE(d.f->Combo1->currentText(), QString("Lugo"));
        QCOMPARE(Drill::colour(item), Black);
    }

    // A province pasted with its accent as a separate mark looks the same and is right, as in the
    // text boxes.
    void decomposedProvinceIsRight() {
        Drill d;
        d.f->i8->setText(QString::fromUtf8("Castelló"));
        const Form13::Item item = d.f->items()[8];
        item.combo->lineEdit()->clear();
        // Inserting the whole string at once arrives as a paste would, keeping the base letter and
        // its separate accent mark.
        item.combo->lineEdit()->insert(QString::fromUtf8("Castello\u0301")); // as a paste
        d.correct();
        // The combo afterwards holds the precomposed spelling, so the right answer is stored in
        // the model's form rather than the pasted one.
        QCOMPARE(item.combo->currentText(), QString::fromUtf8("Castelló"));
        QCOMPARE(Drill::colour(item), Black);
    }

    // A province is copied letter by letter: the combo neither completes what is typed from its
    // list nor swaps a text that differs from an entry only in case for that entry when the user
    // leaves it, so such an answer is marked wrong.
    void comboAnswersStayAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower case") << "barcelona";
        QTest::newRow("start of the name") << "Bar";
    }
    void comboAnswersStayAsTyped() {
        QFETCH(QString, typed);
        Drill d;
        // The window must really be active, or the focus changes below would not reach the combo
        // and its leave handling would not run.
        d.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.f));
        d.f->i8->setText("Barcelona");
        const Form13::Item item = d.f->items()[8];
        item.combo->lineEdit()->setFocus();
        d.answer(item, typed);
        // While typing, the combo must not complete the text from its list.
        QCOMPARE(item.combo->currentText(), typed);
        d.f->Command1->setFocus(); // as a click on "CORREGIR" takes the focus
        // Moving the focus away must not swap the text for a list entry that differs only in case.
        QCOMPARE(item.combo->currentText(), typed);
        d.correct();
        QVERIFY(item.combo->currentText().isEmpty());
        QCOMPARE(Drill::colour(item), DarkRed);
    }

    void eitherJaenAnswersJaen() {
        Drill d;
        // Entries 24 and 26 must each count as right for the model "Jaen", and after the check the
        // combo reads "Jaen".
        for (int entry : {24, 26}) {
            d.f->i14->setText("Jaen");
            d.f->Combo2->setCurrentIndex(entry);
            d.correct();
            QCOMPARE(d.f->Combo2->currentText(), QString("Jaen"));
            QCOMPARE(Drill::colour(d.f->items()[12]), Black);
        }
        // A wrong pick is emptied; picking the same entry again writes it again.
        d.f->i14->setText("Lugo");
        d.correct();
        // A wrong pick is cleared by the check.
        QVERIFY(d.f->Combo2->currentText().isEmpty());
        d.f->i14->setText("Jaen");
        // Index 26 is set again after the clear, and it must still put the text back.
        d.f->Combo2->setCurrentIndex(26);
        QCOMPARE(d.f->Combo2->currentText(), QString("Jaen"));
        d.correct();
        QCOMPARE(d.f->Combo2->currentText(), QString("Jaen"));
        QCOMPARE(Drill::colour(d.f->items()[12]), Black);
    }

    void allRightChangesNothing() {
        Drill d;
        const auto items = d.f->items();
        // Combos are answered by selecting the entry that matches the model; text boxes are typed.
        for (const Form13::Item& item : items) {
            if (item.combo)
                item.combo->setCurrentIndex(item.combo->findText(item.model->text()));
            else
                d.answer(item, item.model->text());
        }
        const QStringList models = d.models();
        d.correct();
        for (const Form13::Item& item : items) {
            QCOMPARE(Form13::answerText(item), item.model->text());
            QCOMPARE(Drill::colour(item), Black);
        }
        // A fully right check changes no answer, no colour and no model, and draws no new person.
        QCOMPARE(d.models(), models);
        // No message is shown when every answer is right.
        QVERIFY(d.t.dialogs.messages.isEmpty());
    }

    void emptyFormIsAllWrong() {
        Drill d;
        d.correct();
        // With nothing answered, every field stays empty and every field is marked wrong.
        for (const Form13::Item& item : d.f->items()) {
            QVERIFY(Form13::answerText(item).isEmpty());
            QCOMPARE(Drill::colour(item), DarkRed);
        }
    }

    void wrongFieldStaysDarkRedUntilTheNextCheck() {
        Drill d;
        const Form13::Item first = d.f->items()[0];
        d.correct();
        // Typing the right text does not reset the colour; only the next check does.
        d.answer(first, d.f->i1->text());
        QCOMPARE(Drill::colour(first), DarkRed);
        d.correct();
        QCOMPARE(Drill::colour(first), Black);
        QCOMPARE(first.text->text(), d.f->i1->text());
    }

    void enterDataStartsAfresh() {
        Drill d;
        // This consumes the first draw, so the call after "ENTRAR DADES" yields the person it
        // drew.
        d.nextPerson();
        d.correct();
        for (const Form13::Item& item : d.f->items())
            d.answer(item, "x");
        // Triggering the action must clear every answer, including the dark red left by the
        // earlier check, and draw a new person.
        d.f->ENTRASS->trigger();
        for (const Form13::Item& item : d.f->items()) {
            QVERIFY(Form13::answerText(item).isEmpty());
            QCOMPARE(Drill::colour(item), Black);
        }
        const Person second = d.nextPerson();
        QCOMPARE(d.models(), QStringList(second.begin(), second.end()));
        // Starting afresh keeps 59 entries in each combo; the list is neither doubled nor emptied.
        QCOMPARE(d.f->Combo1->count(), 59);
        QCOMPARE(d.f->Combo2->count(), 59);
    }

    void keyboardOrder() {
        Drill d;
        QVERIFY(QTest::qWaitForWindowActive(d.f));
        // The first text box has the focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), d.f->Text1[0]);
        QList<QWidget*> expected;
        // Tab must visit the answers in items() order and then "CORREGIR".
        for (const Form13::Item& item : d.f->items())
            expected << item.answer;
        expected << d.f->Command1;
        QList<QWidget*> visited;
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            // A combo's text part stands for its combo.
            if (qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
            visited << w;
            // Tab goes to the widget that really has focus, which for a combo is its inner line
            // edit.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    void longValuesShowWhole() {
        Drill d;
        Form13& f = *d.f;
        Person person = d.nextPerson();
        // Both province labels get the longest province name, and showPerson redraws them.
        person[ProvinceOfBirth] = "Palmas de Gran Canaria, Las";
        person[Province] = "Palmas de Gran Canaria, Las";
        f.showPerson(person);

        // The province: a smaller font, down to 8 pt, on one line.
        QVERIFY(f.i14->font().pointSizeF() < 14.25);
        QVERIFY(f.i14->font().pointSizeF() >= 8);
        QVERIFY(QFontMetrics(f.i14->font()).horizontalAdvance(f.i14->text()) <= f.i14->width());
        QCOMPARE(f.i14->geometry(), QRect(536, 380, 265, 25));
        // The province of birth, left of its combo, needs two lines even at 8 pt.
        QCOMPARE(f.i8->font().pointSizeF(), 8.0);
        QVERIFY(f.i8->wordWrap());
        QVERIFY(f.i8->geometry().right() < f.Combo1->x());
        // Its wrapped height at the current width must fit inside the label.
        QVERIFY(f.i8->heightForWidth(f.i8->width()) <= f.i8->height());
        // Every word must fit the width, so lines break only between words.
        for (const QString& word : f.i8->text().split(' '))
            QVERIFY(QFontMetrics(f.i8->font()).horizontalAdvance(word) <= f.i8->width());

        // A short value takes the design size and place again.
        person[ProvinceOfBirth] = "Lugo";
        person[Province] = "Vitoria -Gasteiz";
        f.showPerson(person);
        // A short value restores the design size, turns wrapping off and puts back the design
        // geometry.
        QCOMPARE(f.i8->font().pointSizeF(), 14.25);
        QVERIFY(!f.i8->wordWrap());
        QCOMPARE(f.i8->geometry(), QRect(506, 138, 139, 25));
        QCOMPARE(f.i14->font().pointSizeF(), 14.25);
        // Each province that stays on one line must end before the combo; wrapped ones were
        // covered above.
        for (const QString& province : ProvinceList) {
            person[ProvinceOfBirth] = province;
            f.showPerson(person);
            if (f.i8->wordWrap()) continue;
            QVERIFY2(f.i8->x() + QFontMetrics(f.i8->font()).horizontalAdvance(province) < f.Combo1->x(),
                     qPrintable(province));
        }
    }

    void closingAndOpeningAgain() {
        Drill d;
        d.nextPerson();
        d.answer(d.f->items()[0], "Anna");
        // Closing must succeed, reset the activity code to 0 and unload the window.
        QVERIFY(d.f->close());
        QCOMPARE(d.t.state().ActivityCode(), 0);
        QVERIFY(!d.t.forms().isLoaded("Form13"));

        // Reopening builds a new window that draws the next person from the same generator, with
        // every answer empty and nothing of "Anna" left.
        Form13& again = d.t.forms().show<Form13>();
        const Person second = d.nextPerson();
        QStringList models;
        for (QLabel* l : {again.i1, again.i2, again.i3, again.i4, again.i5, again.i6, again.i7, again.i8,
                          again.i9, again.i10, again.i11, again.i14, again.telefono, again.numero})
            models << l->text();
        QCOMPARE(models, QStringList(second.begin(), second.end()));
        for (const Form13::Item& item : again.items())
            QVERIFY(Form13::answerText(item).isEmpty());
    }
};

QTEST_MAIN(TestForm13)
#include "tst_identitydocument.moc"
