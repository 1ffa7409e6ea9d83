// Every registered window opens under its own name with its caption, closes again, and as an
// activity window clears ActivityCode when it closes, whatever code it holds; the main window and
// the display-mode dialogs leave the code alone. As the session ends, unsaved work is asked about.
#include "hangguard.h"
#include "testservices.h"

#include "platform/dialogs.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

class TestAllForms : public QObject {
    Q_OBJECT
private:
    // Each window of the program and its caption.
    static QHash<QString, QString> captions() {
        const char* const table[][2] = {
            {"form1", "Taudrin'TXT  TALLER D'EXPERIÈNCIES"},
            {"TATA", "Taudrin'veu"},
            {"formk", "Ordenar alfabèticament.."},
            {"amaga", "Paraula amagada"},
            {"escritors", "Taudrin'TXT Escriu paraules"},
            {"palabrejas", "Taudrin'TXT Màquina d'escriure"},
            {"trobass", "Taudrin'TXT Paraules"},
            {"dicci", "Taudrin'TXT-corrector ortogràfic"},
            {"trenta", "  EDITAR-CREAR LLISTES DE PARAULES"},
            {"Form15", "Taudrin"},
            {"Form5", "Taudrin'TXT FER UN CUB"},
            {"Form2", "Taudrin'TXT EL CALENDARI"},
            {"Form7", "Taudrin'TXT FER UNA POSTAL"},
            {"Form61", "Taudrin'TXT TALLER ESCRITORI"},
            {"letrascolores", "TAUDRIN'SOPA LLETRES (II)"},
            {"Form16", "TAUDRIN'SOPA DE LLETRES"},
            {"Form19", "Taudrin'sopa de lletra amb dibuix"},
            {"Form6", "Taudrin'TXT LES AUQUES"},
            {"cancions", "Taudrin'ortografia"},
            {"form50", "Taudrin'TXT Escriu un text"},
            {"Form14", "Taudrin'TXT Omplir lletres d'una paraula"},
            {"grabaci", "Edició de textes"},
            {"Form18", "TAUDRIN'PROCESSADOR DE TEXT"},
            {"Form26", "Rodevuvo'Zidazo"},
            {"Form3", "Taudrin'TXT  LA TISORA DE RETALLAR"},
            {"Form10", "Taudrin'TXT-EFECTE ESPECIALS"},
            {"Form9", "Taudrin'TXT MONTATGE DE TEXT I GRAFICS"},
            {"Form4", "Taudrin'TXT  PUZZLES"},
            {"Form8", "Taudrin'TXT EMPAQUETAR EN EL WORD"},
            {"Form12", "Taudrin'TXT REDACCIÓ D'UNA CARTA"},
            {"Form11", "Taudrin'TXT L'AGENDA DE TELÈFONS"},
            {"COMPRAWWW", "Taudrin'TXT-TAULA DE CÀLCUL"},
            {"movile", "TAUDRIN  Recarregar telèfon mòvil"},
            {"Form13", "Passaport-Document d'identitat"},
            {"Form17", "Taudrin-Targetes"},
            {"todossi", "Taudrin'Càlcul->IMPR"},
            {"resolucion", "Form1"},
            {"resolucion2", "Form1"},
        };
        QHash<QString, QString> out;
        for (const auto& row : table)
            out.insert(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
        return out;
    }

    // Types into the window's first text box that takes typing.
    static void typeIntoFirstBox(QWidget* w, const QString& text) {
        QWidget* box = nullptr;
        for (QWidget* child : w->findChildren<QWidget*>()) {
            auto* plain = qobject_cast<QPlainTextEdit*>(child);
            auto* rich = qobject_cast<QTextEdit*>(child);
            if ((plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly())) {
                box = child;
                break;
            }
        }
        QVERIFY(box);
        box->setFocus();
        QTest::keyClicks(box, text);
    }

private Q_SLOTS:
    void everyWindowIsRegistered() {
        TestServices t;
        QStringList expected = captions().keys();
        expected.sort();
        QCOMPARE(t.forms().names(), expected);
    }

    void openAndClose_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const auto all = captions();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void openAndClose() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TestServices t;
        t.forms().show(QStringLiteral("form1"));
        QWidget* w = t.forms().show(name);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isWindow());
        QVERIFY2(QTest::qWaitForWindowExposed(w), "the window paints");
        if (name == QLatin1String("form1")) return;
        const bool keepsCode = name.startsWith(QLatin1String("resolucion"));

        // Closing clears the code, also when the code names another window.
        t.state().setActivityCode(3);
        QPointer<QWidget> gone(w);
        QVERIFY(w->close());
        QVERIFY(!t.forms().isLoaded(name));
        QCOMPARE(t.state().ActivityCode(), keepsCode ? 3 : 0);
        QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), HangGuardMs);
        // and the next show starts afresh
        QVERIFY(t.forms().show(name));
    }

    // As the desktop session ends, each window with typed, unsaved work asks; Cancel keeps the
    // session and the work, Discard lets it go without asking again when the window closes.
    void sessionEndAsksAboutUnsavedWork_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Form12", "Form18", "Form61", "Form6", "grabaci"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void sessionEndAsksAboutUnsavedWork() {
        QFETCH(QString, name);
        TestServices t;
        t.forms().show(QStringLiteral("form1"));
        t.forms().show(QStringLiteral("amaga")); // holds no work: asks nothing
        QWidget* w = t.forms().show(name);
        QVERIFY(t.forms().mayEndSession());
        QVERIFY(t.dialogs.unsavedTexts.isEmpty());

        typeIntoFirstBox(w, QStringLiteral("Feina"));

        t.dialogs.answerUnsaved(Dialogs::Unsaved::Cancel);
        QVERIFY(!t.forms().mayEndSession());
        QCOMPARE(t.dialogs.unsavedTexts.size(), 1);
        QVERIFY(t.forms().isLoaded(name));

        t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        QVERIFY(t.forms().mayEndSession());
        QCOMPARE(t.dialogs.unsavedTexts.size(), 2);
        QVERIFY(w->close());
        QCOMPARE(t.dialogs.unsavedTexts.size(), 2);
    }

    // Discard for one window and Cancel for the next: the session goes on, and the first window's
    // work is still unsaved, to be asked about on closing.
    void aSessionKeptGoingAsksAgainOnClosing() {
        TestServices t;
        t.forms().show(QStringLiteral("form1"));
        QList<QWidget*> windows;
        for (const char* name : {"Form12", "Form18", "grabaci"}) {
            QWidget* w = t.forms().show(QString::fromLatin1(name));
            typeIntoFirstBox(w, QStringLiteral("Feina"));
            windows << w;
        }
        t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        t.dialogs.answerUnsaved(Dialogs::Unsaved::Cancel);
        QVERIFY(!t.forms().mayEndSession());
        QCOMPARE(t.dialogs.unsavedTexts.size(), 2);
        for (QWidget* w : windows) {
            t.dialogs.answerUnsaved(Dialogs::Unsaved::Cancel);
            QVERIFY(!w->close());
        }
        QCOMPARE(t.dialogs.unsavedTexts.size(), 5);
    }

    // Discard as the session ends, then another program keeps the session going: what the user
    // types afterwards is asked about when the window closes.
    void workTypedAfterASessionWentOnIsAskedAbout_data() { sessionEndAsksAboutUnsavedWork_data(); }
    void workTypedAfterASessionWentOnIsAskedAbout() {
        QFETCH(QString, name);
        TestServices t;
        QWidget* w = t.forms().show(name);
        typeIntoFirstBox(w, QStringLiteral("Feina"));
        t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        QVERIFY(t.forms().mayEndSession());
        QCOMPARE(t.dialogs.unsavedTexts.size(), 1);
        typeIntoFirstBox(w, QStringLiteral(" nova"));
        t.dialogs.answerUnsaved(Dialogs::Unsaved::Cancel);
        QVERIFY(!w->close());
        QCOMPARE(t.dialogs.unsavedTexts.size(), 2);
        QVERIFY(t.forms().isLoaded(name));
    }

    // A text read aloud stops with the window that asked for it, whichever window that is.
    void closingAWindowStopsItsReading_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("speaker");
        const char* const table[][2] = {
            {"escritors", "Picture6"},  {"amaga", "Picture3"},    {"trobass", "Picture2"},
            {"palabrejas", "Picture3"}, {"Form15", "Picture2_4"}, {"form50", "Picture5"},
        };
        for (const auto& row : table)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void closingAWindowStopsItsReading() {
        QFETCH(QString, name);
        QFETCH(QString, speaker);
        TestServices t;
        t.forms().show(QStringLiteral("form1"));
        QWidget* w = t.forms().show(name);
        auto* button = w->findChild<QWidget*>(speaker);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(t.speech.members().contains(6));
        const int before = int(t.speech.calls.size());
        QVERIFY(w->close());
        QCOMPARE(t.speech.members().mid(before), QList<int>{36});
    }
};

QTEST_MAIN(TestAllForms)
#include "tst_allforms.moc"
