// The picture menu of the main window: its controls, the zones that open the activities with
// their codes, and the hover line.
#include "core/controls.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "shell/mainwindow.h"
#include "shell/picturemenu/picturemenu.h"
#include "testservices.h"

#include <QMouseEvent>
#include <QTest>

namespace pm = picturemenu;

namespace {
// Notes the ActivityCode at the moment a window of the given name appears.
class ShowWatcher : public QObject {
public:
    // The filter sits on the application, so it sees Show events of windows created after the
    // watcher as well.
    ShowWatcher(SharedState& state, QString name) : state_(state), name_(std::move(name)) {
        qApp->installEventFilter(this);
    }
    // codeAtShow stays -1 until a matching window is shown; shows counts each such Show.
    int codeAtShow = -1;
    int shows = 0;

protected:
    // Only top-level widgets with the watched name count. ActivityCode is read at that moment, so
    // a test can tell whether the code was written before or after the window appeared. Returning
    // false lets every event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == name_) {
            codeAtShow = state_.ActivityCode();
            ++shows;
        }
        return false;
    }

private:
    SharedState& state_;
    QString name_;
};

// Counts the mouse moves that reach a widget itself.
class MoveCounter : public QObject {
public:
    explicit MoveCounter(QWidget* w) : w_(w) { w->installEventFilter(this); }
    int moves = 0;

protected:
    // Only events whose receiver is w_ are counted; moves handled by a child and never passed up
    // to w_ are not.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == w_ && event->type() == QEvent::MouseMove) ++moves;
        return false;
    }

private:
    QWidget* w_;
};

// Shows form1 and maps child points into form1's coordinates. form1 is the window, so these points
// serve both for QTest calls on the widget and on its window handle.
struct Fixture {
    TestServices t;
    form1* f = nullptr;
    Fixture() { f = &t.forms().show<form1>(); }
    QPoint inWindow(QWidget* w, QPoint p) const { return w->mapTo(f, p); }
    // Zone 28's label lies inside Picture9, so mapTo passes through Picture9 to reach form1's
    // coordinates.
    QPoint zoneCentre(int zone) const { return inWindow(f->Label8[zone], f->Label8[zone]->rect().center()); }
    QPoint menuPoint(QPoint p) const { return inWindow(f->Picture7, p); }
    void moveTo(QPoint inForm) { QTest::mouseMove(f, inForm); }
};
} // namespace

class TestForm1PictureMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every window the picture menu opens is one the program registers.
    void everyWindowIsRegistered() {
        // windowName gives, for each area index, the name the menu opens.
        TestServices t;
        for (int a = 0; a < pm::AreaCount; ++a)
            QVERIFY2(t.forms().isRegistered(pm::windowName(a)), qPrintable(pm::windowName(a)));
    }

    void controlsLieWhereDesigned() {
        Fixture x;
        form1& f = *x.f;
        QCOMPARE(f.Picture7->parentWidget(), f.client);
        // Geometries are pixels relative to each control's parent: Picture7 in the client,
        // Picture9 and Picture10 inside Picture7.
        QCOMPARE(f.Picture7->geometry(), QRect(172, 36, 667, 520));
        QCOMPARE(f.Picture7->Picture().size(), QSize(667, 520));
        QCOMPARE(f.Picture9->parentWidget(), f.Picture7);
        QCOMPARE(f.Picture9->geometry(), QRect(444, 294, 106, 72));
        QCOMPARE(f.Picture9->Picture().size(), QSize(106, 72));
        QCOMPARE(f.Picture10->parentWidget(), f.Picture7);
        QCOMPARE(f.Picture10->geometry(), QRect(120, 437, 104, 70));
        QCOMPARE(f.Picture10->Picture().size(), QSize(104, 70));
        QCOMPARE(f.Label7->geometry(), QRect(230, 462, 424, 45));
        QCOMPARE(f.Label7->text(), QString());
        QCOMPARE(f.Label7->font().pointSize(), 18);
        QVERIFY(f.Label7->font().bold());
        QCOMPARE(f.Label7->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QVERIFY(f.Label7->alignment() & Qt::AlignHCenter);
        // The whole picture menu is inside the window.
        QVERIFY(f.client->rect().contains(f.Picture7->geometry()));
        for (int i = 0; i < pm::ZoneCount; ++i) {
            const pm::Zone& z = pm::zones()[i];
            QCOMPARE(f.Label8[i]->objectName(), QString("Label8_%1").arg(i));
            // Zone 28 is a child of Picture9; every other zone is a child of Picture7.
            QCOMPARE(f.Label8[i]->parentWidget(), i == 28 ? f.Picture9 : f.Picture7);
            // Each zone's rectangle comes from its table position in twips, with one fixed zone
            // size of 1635 x 1140 twips.
            QCOMPARE(f.Label8[i]->geometry(), twRect(z.left, z.top, 1635, 1140));
            QCOMPARE(f.Label8[i]->text(), QString());
            QVERIFY(f.Label8[i]->isVisible());
        }
        // Each hover text, in the hover line's own font, fits its width, so no activity name is
        // clipped.
        for (int a = 0; a < pm::AreaCount; ++a) {
            const int width = f.Label7->fontMetrics().horizontalAdvance(pm::hoverText(a));
            QVERIFY2(width <= f.Label7->width(), qPrintable(pm::hoverText(a)));
        }
    }

    // The widget under each point of the picture menu is the one of the area the point belongs to.
    void eachPointAnswersForItsArea() {
        // Tests every pixel of Picture7 against areaAt. The expected widget is Picture10 for
        // ExtraIcon, the zone label for a zone index, and nothing otherwise. ExtraIcon is tested
        // first, so it takes precedence over the index rule.
        Fixture x;
        form1& f = *x.f;
        for (int y = 0; y < f.Picture7->height(); y += 1)
            for (int px = 0; px < f.Picture7->width(); px += 1) {
                const QPoint p(px, y);
                const int area = pm::areaAt(p);
                QWidget* at = f.Picture7->childAt(p);
                QWidget* expected = area == pm::ExtraIcon ? static_cast<QWidget*>(f.Picture10)
                                    : area >= 0           ? f.Label8[area]
                                                          : nullptr;
                // Where areaAt reports no area, the hover line may still lie there, and so may
                // Picture9 outside its zone. Those pixels are skipped instead of expecting
                // nothing.
                if (area == pm::NoArea) {
                    if (at == f.Label7 || (at == f.Picture9 && pm::picture9Rect().contains(p))) continue;
                }
                // The failure names the first pixel whose widget differs, with the widget found
                // and the area expected.
                if (at != expected)
                    QFAIL(qPrintable(QString("at %1,%2: %3, expected area %4")
                                         .arg(px)
                                         .arg(y)
                                         .arg(at ? at->objectName() : "nothing")
                                         .arg(area)));
            }
    }

    // codeFirst tells whether ActivityCode already holds the zone's code when the window's Show
    // arrives (true) or is written only after it (false). Zones 2 and 6 both write 2.
    void zoneOpensItsWindow_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("codeFirst");
        const struct {
            int zone;
            const char* window;
            int code;
            bool codeFirst;
        } rows[] = {
            {0, "Form6", 11, true},
            {1, "formk", 1, true},
            {2, "amaga", 2, true},
            {3, "escritors", 3, false},
            {4, "palabrejas", 100, false},
            {5, "trobass", 6, false},
            {6, "Form15", 2, false},
            {7, "Form2", 7, true},
            {8, "Form5", 8, true},
            {9, "Form7", 9, true},
            {10, "letrascolores", 200, false},
            {11, "Form16", 300, false},
            {12, "Form61", 10, true},
            {13, "Form3", 12, true},
            {14, "Form10", 5000, true},
            {15, "Form9", 14, true},
            {16, "Form4", 20, true},
            {17, "Form12", 15, true},
            {18, "Form11", 16, true},
            {19, "COMPRAWWW", 17, true},
            {20, "movile", 500, false},
            {21, "Form13", 1000, false},
            {22, "cancions", 700, false},
            {23, "form50", 18, true},
            {24, "Form14", 19, true},
            {25, "Form18", 999, false},
            {26, "Form8", 21, true},
            {27, "todossi", 101, false},
            {28, "Form26", 4444, false},
            {29, "Form17", 44444, false},
        };
        // Row names combine zone index and window name, so a failing row is easy to find.
        for (const auto& r : rows)
            QTest::addRow("zone %d %s", r.zone, r.window)
                << r.zone << QString(r.window) << r.code << r.codeFirst;
    }
    // A release of any button over the zone's centre opens its window and writes its code, in
    // the zone's order.
    void zoneOpensItsWindow() {
        QFETCH(int, zone);
        QFETCH(QString, window);
        QFETCH(int, code);
        QFETCH(bool, codeFirst);
        Fixture x;
        const QPoint centre = x.zoneCentre(zone);
        // The centre must hit the zone's own label, not an overlapping widget, or the click would
        // test something else.
        QCOMPARE(x.f->childAt(centre), x.f->Label8[zone]);
        // A value none of the zones writes, so codeAtShow equal to it shows the code was written
        // after the window appeared.
        constexpr int before = 424242;
        // Each button gets its own round. The window is unloaded at the end of a round, so the
        // next round shows it once more from a fresh load.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            x.t.state().setActivityCode(before);
            // A new watcher per round starts its counts afresh; destroying it at the round's end
            // takes its filter off the application.
            ShowWatcher watch(x.t.state(), window);
            QTest::mouseClick(x.f->windowHandle(), button, {}, centre);
            QVERIFY2(x.t.forms().isLoaded(window), qPrintable(window));
            QVERIFY(x.t.forms().loaded(window)->isVisible());
            QCOMPARE(watch.shows, 1);
            QCOMPARE(x.t.state().ActivityCode(), code);
            QCOMPARE(watch.codeAtShow, codeFirst ? code : before);
            x.t.forms().unload(window);
            QVERIFY(!x.t.forms().isLoaded(window));
        }
    }

    // A press on a zone and a release elsewhere still opens the zone's activity: the release
    // belongs to the control that took the press.
    void releaseBelongsToThePressedZone() {
        Fixture x;
        QTest::mousePress(x.f->windowHandle(), Qt::LeftButton, {}, x.zoneCentre(3));
        QTest::mouseRelease(x.f->windowHandle(), Qt::LeftButton, {}, x.zoneCentre(4));
        QVERIFY(x.t.forms().isLoaded("escritors"));
        QVERIFY(!x.t.forms().isLoaded("palabrejas"));
        // Code 3 is zone 3's, so the release over zone 4 did nothing of its own.
        QCOMPARE(x.t.state().ActivityCode(), 3);
    }

    // The picture word search opens Form19 but leaves the earlier ActivityCode of 3 untouched.
    void pictureWordSearchOpensWithoutCode() {
        Fixture x;
        x.t.state().setActivityCode(3);
        const QPoint centre = x.inWindow(x.f->Picture10, x.f->Picture10->rect().center());
        QCOMPARE(x.f->childAt(centre), x.f->Picture10);
        QTest::mouseClick(x.f->windowHandle(), Qt::LeftButton, {}, centre);
        QVERIFY(x.t.forms().isLoaded("Form19"));
        QVERIFY(x.t.forms().loaded("Form19")->isVisible());
        QCOMPARE(x.t.state().ActivityCode(), 3);
    }

    // names() is read before clicking. Afterwards no window but form1 may be loaded, and
    // ActivityCode stays 0, for both buttons on a bare point of the picture.
    void pressingTheBarePictureOpensNothing() {
        Fixture x;
        const QStringList before = x.t.forms().names();
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            QTest::mouseClick(x.f->windowHandle(), button, {}, x.menuPoint({600, 300}));
        for (const QString& name : before)
            if (name != "form1") QVERIFY2(!x.t.forms().isLoaded(name), qPrintable(name));
        QCOMPARE(x.t.state().ActivityCode(), 0);
    }

    void hoverLineNamesThePointedActivity() {
        Fixture x;
        form1& f = *x.f;
        // Waits for the window to be exposed, because mouse moves are not delivered before that.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        x.moveTo(x.zoneCentre(5));
        QCOMPARE(f.Label7->text(), QString("Busca una paraula"));
        // Leaving the picture menu for the window's background keeps the last name.
        x.moveTo(f.client->mapTo(&f, QPoint(60, 600)));
        QCOMPARE(f.Label7->text(), QString("Busca una paraula"));
        x.moveTo(x.zoneCentre(28));
        QCOMPARE(f.Label7->text(), QString::fromUtf8("Ordenar lletres"));
        // Over the hover line itself, or Picture9 beside its zone, nothing changes.
        x.moveTo(x.inWindow(f.Label7, f.Label7->rect().center()));
        QCOMPARE(f.Label7->text(), QString::fromUtf8("Ordenar lletres"));
        x.moveTo(x.menuPoint({446, 330}));
        QCOMPARE(f.Label7->text(), QString::fromUtf8("Ordenar lletres"));
        // Picture10 has a hover text of its own, though a click on it writes no code.
        x.moveTo(x.inWindow(f.Picture10, f.Picture10->rect().center()));
        QCOMPARE(f.Label7->text(), QString("Sopa de lletres amb dibuix"));
        x.moveTo(x.zoneCentre(27));
        QCOMPARE(f.Label7->text(), QString::fromUtf8("Imprimir fulls de càlcul"));
        // The bare picture empties it.
        x.moveTo(x.menuPoint({600, 300}));
        QCOMPARE(f.Label7->text(), QString());
    }

    void hoverFollowsTheZoneTable_data() {
        // A sample of zones whose hover text must come from the zone table, spread across its
        // range.
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("hover");
        QTest::newRow("0") << 0 << QString::fromUtf8("Auca, montar històries");
        QTest::newRow("4") << 4 << QString::fromUtf8("Màquina d'escriure");
        QTest::newRow("14") << 14 << QString::fromUtf8("Efectes fotogràfics");
        QTest::newRow("18") << 18 << QString::fromUtf8("Telèfon");
        QTest::newRow("20") << 20 << QString::fromUtf8("Carga telefònica");
        QTest::newRow("26") << 26 << QString::fromUtf8("Empaqueta fotografies");
        QTest::newRow("29") << 29 << QString::fromUtf8("Targetes de visita");
    }
    void hoverFollowsTheZoneTable() {
        QFETCH(int, zone);
        QFETCH(QString, hover);
        Fixture x;
        // Exposure is awaited here too, because the hover line changes only on delivered moves.
        QVERIFY(QTest::qWaitForWindowExposed(x.f));
        x.moveTo(x.zoneCentre(zone));
        QCOMPARE(x.f->Label7->text(), hover);
    }

    // Moves over the picture menu are its own: none reaches the window's background.
    void movesOverTheMenuStayInIt() {
        Fixture x;
        form1& f = *x.f;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // As a window that follows the mouse over its background would.
        f.setMouseTracking(true);
        f.client->setMouseTracking(true);
        // Counters sit on the client and on the form itself, the two widgets a move leaving the
        // menu would reach.
        MoveCounter onClient(f.client), onWindow(&f);
        QList<QPoint> points;
        for (int i = 0; i < pm::ZoneCount; ++i)
            points << x.zoneCentre(i);
        // Besides every zone centre, the points cover the bare picture, Picture9 beside its zone,
        // Picture10 and the hover line.
        points << x.menuPoint({600, 300}) << x.menuPoint({446, 330}) << x.inWindow(f.Picture10, {50, 30})
               << x.inWindow(f.Label7, {200, 20});
        for (const QPoint& p : points)
            x.moveTo(p);
        QCOMPARE(onClient.moves + onWindow.moves, 0);
        // A move over the background must reach a counter, showing the counters do see moves that
        // get through.
        x.moveTo(f.client->mapTo(&f, QPoint(60, 600)));
        QVERIFY(onClient.moves + onWindow.moves > 0);
    }
};

QTEST_MAIN(TestForm1PictureMenu)
#include "tst_mainwindowpicturemenu.moc"
