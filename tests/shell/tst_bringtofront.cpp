// Handing the focus back to the open activity when the mouse moves over the main window's
// background: the table and its choice on their own, then the main window driving it.
#include "core/controls.h"
#include "hangguard.h"
#include "shell/bringtofront.h"
#include "shell/mainwindow.h"
#include "testservices.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWindow>

// Each test builds its own TestServices, so the forms and activity state of one test do not reach
// the next; moves that should bring a window forward are polled for up to HangGuardMs, and moves
// that should change nothing get a fixed 50 ms wait, since there is no event to wait for.
class TestBringToFront : public QObject {
    Q_OBJECT
private:
    // Moves the mouse over the point of the main window's client area, as the user would.
    // A move to where the pointer already is would be no move, so each one shifts a little.
    static void moveOver(QWidget* w, QPoint at) {
        static int shift = 0;
        // The shift is static, so it cycles 1 to 7 then 0 across every call in every test; two
        // calls in a row always land one pixel apart, so a repeated point still moves: a first
        // call at (60, 300) lands on (61, 300), the next on (62, 300).
        shift = (shift + 1) % 8;
        // Through the window, so the move reaches the widget under the pointer the way a real one does.
        QWindow* window = w->window()->windowHandle();
        // Mapping from the widget to global and back into the window makes the point relative to
        // the widget, wherever it sits inside the main window.
        QTest::mouseMove(window, window->mapFromGlobal(w->mapToGlobal(at + QPoint(shift, 0))));
    }
    // Left of the picture menu.
    static void moveOverBackground(form1& f) { moveOver(f.client, QPoint(60, 300)); }

    // Shows the main window and makes it the active window, as after a click on it.
    static form1& activeMainWindow(TestServices& t) {
        form1& f = t.forms().show<form1>();
        f.activateWindow();
        // A failed activation only warns here; the comparisons after the move are what fail the
        // test.
        if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
        return f;
    }

private Q_SLOTS:
    void table() {
        const auto& table = bringToFrontTable();
        // Both ends of the table's order are fixed: code 7 on Form2 first, Form17 last.
        QCOMPARE(table.front().code, 7);
        QCOMPARE(QString(table.front().window), QString("Form2"));
        QCOMPARE(QString(table.back().window), QString("Form17"));
        QSet<int> codes;
        QSet<QString> windows;
        for (const FrontEntry& e : table) {
            codes << e.code;
            windows << QString(e.window);
        }
        // There are 32 distinct windows but 31 expected codes, so one code has two windows: code
        // 2, with amaga and Form15, as the choice rows show. Code 8, the cube's, is absent.
        QCOMPARE(windows.size(), 32);
        // Every activity code but the cube's.
        const QSet<int> expected{1,   2,   3,   6,   7,   9,    10,   11,   12,   14,  15,
                                 16,  17,  18,  19,  20,  21,   100,  101,  103,  104, 200,
                                 300, 500, 700, 800, 999, 1000, 4444, 5000, 44444};
        QCOMPARE(codes, expected);
        TestServices t;
        // Every window named in the table must be one the forms service knows, so no entry names a
        // window that can never be loaded.
        for (const QString& w : windows)
            QVERIFY2(t.forms().isRegistered(w), qPrintable(w));
    }

    void choice_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("focused");
        const QStringList all = [] {
            QStringList n;
            for (const FrontEntry& e : bringToFrontTable())
                n << QString(e.window);
            // Three names that belong to no entry are added, so rows with everything open still
            // have to pick only the code's own windows.
            return n << "Form5"
                     << "Form19"
                     << "grabaci";
        }();
        QTest::newRow("no code") << 0 << all << QStringList{};
        QTest::newRow("cube has no entry") << 8 << all << QStringList{};
        QTest::newRow("unknown code") << 4242 << all << QStringList{};
        QTest::newRow("write a word") << 3 << QStringList{"escritors", "Form19"} << QStringList{"escritors"};
        QTest::newRow("window closed") << 3 << QStringList{"Form19"} << QStringList{};
        // With both code-2 windows open, the result is amaga and then Form15, whatever order the
        // open list gives them; the last one focused ends up in front.
        QTest::newRow("code 2, both: amaga then Form15")
            << 2 << QStringList{"Form15", "amaga"} << QStringList{"amaga", "Form15"};
        QTest::newRow("code 2, amaga only") << 2 << QStringList{"amaga"} << QStringList{"amaga"};
        QTest::newRow("code 2, Form15 only") << 2 << QStringList{"Form15"} << QStringList{"Form15"};
        QTest::newRow("speech window") << 103 << all << QStringList{"TATA"};
        QTest::newRow("last entry") << 44444 << all << QStringList{"Form17"};
        QTest::newRow("worksheets") << 101 << all << QStringList{"todossi"};
    }
    void choice() {
        QFETCH(int, code);
        QFETCH(QStringList, open);
        QFETCH(QStringList, focused);
        QStringList asked;
        const auto isOpen = [&](const QString& name) {
            // Each name asked is recorded, so the loop below can prove that windowsToFocus only
            // asked about windows of the code.
            asked << name;
            return open.contains(name);
        };
        QCOMPARE(windowsToFocus(code, isOpen), focused);
        // Only windows of the code are looked at.
        for (const QString& name : asked) {
            bool ofCode = false;
            for (const FrontEntry& e : bringToFrontTable())
                ofCode |= e.code == code && name == e.window;
            QVERIFY2(ofCode, qPrintable(name));
        }
    }

    void bothCode2WindowsEndWithDictationInFront() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP3->trigger();
        f.DITASS->trigger();
        // The windows are fetched after both triggers, which opened them.
        QWidget* dictation = t.forms().loaded("Form15");
        QWidget* game = t.forms().loaded("amaga"); // comes forward too, behind Form15
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        moveOverBackground(f);
        // Form15 is focused last, so it is the one that has to end up active, with amaga still
        // shown behind it.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), dictation, HangGuardMs);
        QVERIFY(game->isVisible());
        // Bringing windows forward leaves the activity code as it was.
        QCOMPARE(t.state().ActivityCode(), 2);
    }

    void onlyTheOpenCode2WindowIsFocused() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP3->trigger(); // amaga, code 2
        activeMainWindow(t);
        moveOverBackground(f);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), t.forms().loaded("amaga"), HangGuardMs);
        // With only amaga open, the other code-2 window must not be loaded just to be focused.
        QVERIFY(!t.forms().isLoaded("Form15"));
    }

    void focusComesBackAfterEveryMove() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP4->trigger();        // escritors, code 3
        f.DDSOPASSSS->trigger(); // Form19, no code
        QWidget* writer = t.forms().loaded("escritors");
        // Form19 was opened last, so it takes the focus first; only the move over the background
        // hands it to escritors.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), t.forms().loaded("Form19"), HangGuardMs);
        moveOverBackground(f);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), writer, HangGuardMs);
        // The main window is made active again, so the second move checks that the handover
        // happens at every move and not just once.
        activeMainWindow(t);
        moveOver(f.client, QPoint(20, 40)); // another point of the background
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), writer, HangGuardMs);
        QCOMPARE(t.state().ActivityCode(), 3);
    }

    void nothingForTheCubeOrNoCode_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("cube") << 8;
        QTest::newRow("none") << 0;
    }
    void nothingForTheCubeOrNoCode() {
        QFETCH(int, code);
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP13->trigger(); // cube, code 8
        // Opening the cube sets code 8; the row's code then replaces it, either 8 again or 0.
        t.state().setActivityCode(code);
        activeMainWindow(t);
        moveOverBackground(f);
        // Nothing is expected to change, so a short wait lets any wrongly queued activation happen
        // before the check.
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &f);
    }

    void hiddenOrDisabledWindowIsNeverFocused_data() {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden") << true;
        QTest::newRow("disabled") << false;
    }
    void hiddenOrDisabledWindowIsNeverFocused() {
        QFETCH(bool, hide);
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP4->trigger();
        QWidget* writer = t.forms().loaded("escritors");
        if (hide)
            writer->hide();
        else
            writer->setEnabled(false);
        activeMainWindow(t);
        moveOverBackground(f);
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &f);
        // A hidden window stays hidden and a disabled one stays visible: the move neither shows
        // nor enables it.
        QCOMPARE(writer->isVisible(), !hide);
        // A window of the code that was never loaded stays unloaded.
        t.state().setActivityCode(5000);
        moveOverBackground(f);
        // Switching the code to 5000 and moving again must not load that code's window, Form10,
        // just to focus it.
        QVERIFY(!t.forms().isLoaded("Form10"));
    }

    void minimizedWindowIsRestored() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP4->trigger();
        QWidget* writer = t.forms().loaded("escritors");
        writer->showMinimized();
        QVERIFY(writer->isMinimized());
        activeMainWindow(t);
        moveOverBackground(f);
        // The minimized writer must become the active window, and it must also be restored from
        // the minimized state.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), writer, HangGuardMs);
        QVERIFY(!writer->isMinimized());
    }

    void footerIsNotBackground() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP4->trigger();
        activeMainWindow(t);
        // The point is the middle of Label5, 10 pixels down from its top; after this move the main
        // window has to stay active.
        moveOver(f.Label5, QPoint(f.Label5->width() / 2, 10));
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &f);
        moveOverBackground(f);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), t.forms().loaded("escritors"), HangGuardMs);
    }

    // The picture menu's zones, its bare picture and its hover line are controls of their own.
    void pictureMenuIsNotBackground() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP4->trigger();
        activeMainWindow(t);
        // Each point is 4 pixels left of the middle because moveOver adds a shift of 0 to 7, so it
        // lands between w/2 - 4 and w/2 + 3 and stays near the centre.
        for (QWidget* w : {static_cast<QWidget*>(f.Label8[5]), static_cast<QWidget*>(f.Picture7),
                           static_cast<QWidget*>(f.Picture10), static_cast<QWidget*>(f.Label7)})
            moveOver(w, QPoint(w->width() / 2 - 4, w->height() / 2));
        moveOver(f.Picture7, QPoint(600, 300)); // bare picture
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &f);
        // After all the control moves, a move over the background must still hand the focus over,
        // so the earlier moves did not disable it.
        moveOverBackground(f);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), t.forms().loaded("escritors"), HangGuardMs);
    }

    void closedWindowIsNotBroughtBack() {
        TestServices t;
        form1& f = t.forms().show<form1>();
        f.PP4->trigger();
        f.DDSOPASSSS->trigger();
        // Closing Form19 clears the activity code, so the later move has no code to bring forward.
        QVERIFY(t.forms().loaded("Form19")->close()); // clears the code of escritors
        QCOMPARE(t.state().ActivityCode(), 0);
        activeMainWindow(t);
        moveOverBackground(f);
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &f);
    }
};

// QTEST_MAIN builds a QApplication, which the widgets and activeWindow checks need.
QTEST_MAIN(TestBringToFront)
#include "tst_bringtofront.moc"
