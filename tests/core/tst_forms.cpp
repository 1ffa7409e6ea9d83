// The window registry: one instance per class, hidden loading, show or raise, unload on close.
#include "core/basepanel.h"
#include "core/centrewindow.h"
#include "core/formwindow.h"
#include "hangguard.h"
#include "testservices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

// A window with a design state to come back to.
class probe : public Form {
    Q_OBJECT
public:
    explicit probe(Services& s) : Form(s) {
        setWindowTitle(QStringLiteral("probe"));
        Label1 = new QLabel(QStringLiteral("Label1"), this);
        ++constructed;
    }
    void Form_Load() override {
        ++loads;
        // A load handler may touch its own window through the registry without loading it twice.
        QCOMPARE(services.forms.get(QStringLiteral("probe")), this);
    }
    void Form_Unload(bool& cancel) override {
        ++unloads;
        cancel = keepOpen;
    }
    QLabel* Label1;
    bool keepOpen = false;
    static inline int constructed = 0, loads = 0, unloads = 0;
};

// A window holding typed work, answered for as the desktop session ends.
class worker : public Form {
    Q_OBJECT
public:
    explicit worker(Services& s) : Form(s) {
        setWindowTitle(QStringLiteral("worker"));
        Text1 = new QLineEdit(this);
    }
    bool mayEndSession() override { return true; }
    QLineEdit* Text1;
};

class TestForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { probe::constructed = probe::loads = probe::unloads = 0; }

    void getLoadsHiddenOnce() {
        TestServices t;
        QVERIFY(!t.forms().isLoaded("probe"));
        probe& p = t.forms().get<probe>();
        QVERIFY(!p.isVisible());
        QCOMPARE(p.objectName(), QString("probe"));
        QCOMPARE(&t.forms().get<probe>(), &p);
        QCOMPARE(probe::constructed, 1);
        QCOMPARE(probe::loads, 1);
        QCOMPARE(t.forms().loaded<probe>(), &p);
    }

    void showTwiceGivesOneInstance() {
        TestServices t;
        probe& a = t.forms().show<probe>();
        QVERIFY(a.isVisible());
        probe& b = t.forms().show<probe>();
        QCOMPARE(&a, &b);
        QCOMPARE(probe::constructed, 1);
    }

    void showIsAnnouncedAfterTheLoad() {
        TestServices t;
        QStringList shown;
        connect(&t.forms(), &Forms::formShown, this, [&](const QString& name) {
            shown << name + (t.forms().loaded<probe>()->isVisible() ? " visible" : " hidden");
        });
        t.forms().get<probe>();
        QVERIFY(shown.isEmpty());
        t.forms().show<probe>();
        t.forms().show<probe>(); // raised again: announced again
        QCOMPARE(shown, (QStringList{"probe visible", "probe visible"}));
        QCOMPARE(probe::loads, 1);
    }

    void closeUnloadsAndNextShowIsFresh() {
        TestServices t;
        probe& a = t.forms().show<probe>();
        a.Label1->setText("changed");
        QPointer<probe> old(&a);
        QVERIFY(a.close());
        QCOMPARE(probe::unloads, 1);
        QVERIFY(!t.forms().isLoaded("probe"));
        QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), HangGuardMs); // deleted once control returns to the event loop
        probe& b = t.forms().show<probe>();
        QCOMPARE(b.Label1->text(), QString("Label1"));
        QCOMPARE(probe::loads, 2);
    }

    // A window gone, what only closed windows used goes too: the shared cream panel no window
    // holds and the style's pictures in Qt's pixmap cache.
    void closedWindowsLeaveNoPicturesKept() {
        TestServices t;
        QPixmap stylePicture(16, 16);
        stylePicture.fill(Qt::red);
        QPixmapCache::insert(QStringLiteral("style picture"), stylePicture);
        const qint64 panel = drawBasePanel().cacheKey();
        QPointer<probe> window(&t.forms().show<probe>());
        QVERIFY(window->close());
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), HangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QPixmapCache::find(QStringLiteral("style picture"), &stylePicture),
                                 HangGuardMs);
        QVERIFY(drawBasePanel().cacheKey() != panel);
    }

    void unloadOfHiddenWindowRunsItsHandler() {
        TestServices t;
        t.forms().get<probe>();
        t.forms().unload("probe");
        QCOMPARE(probe::unloads, 1);
        QVERIFY(!t.forms().isLoaded("probe"));
        t.forms().unload("probe"); // not loaded: nothing happens
        QCOMPARE(probe::unloads, 1);
    }

    void cancelledUnloadKeepsWindow() {
        TestServices t;
        probe& p = t.forms().show<probe>();
        p.keepOpen = true;
        QVERIFY(!p.close());
        QCOMPARE(t.forms().loaded<probe>(), &p);
        QVERIFY(p.isVisible());
        p.keepOpen = false;
    }

    void unknownNameLoadsNothing() {
        TestServices t;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no window registered"));
        QCOMPARE(t.forms().get("nobody"), nullptr);
        QCOMPARE(t.forms().show("nobody"), nullptr);
    }

    // An answer given as the session ends holds until the session ends. When another program
    // keeps the session going and the user works on, closing the window asks again.
    void workAfterTheSessionWentOnIsAskedAbout_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("nothing") << "";
        QTest::newRow("a key") << "key";
        QTest::newRow("a click") << "click";
        QTest::newRow("a key in another window") << "other";
    }
    void workAfterTheSessionWentOnIsAskedAbout() {
        QFETCH(QString, input);
        TestServices t;
        worker& w = t.forms().show<worker>();
        probe& other = t.forms().show<probe>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(t.forms().mayEndSession());
        QVERIFY(t.forms().answeredAtSessionEnd(&w));
        if (input == "key") QTest::keyClick(w.Text1, Qt::Key_A);
        if (input == "click") QTest::mouseClick(w.Text1, Qt::LeftButton);
        if (input == "other") QTest::keyClick(&other, Qt::Key_A);
        QCoreApplication::processEvents();
        QCOMPARE(t.forms().answeredAtSessionEnd(&w), input.isEmpty());
        // Asked again, the answer holds once more.
        QVERIFY(t.forms().mayEndSession());
        QVERIFY(t.forms().answeredAtSessionEnd(&w));
    }

    void windowsLeftLoadedGoWithTheRegistry() {
        QPointer<probe> p;
        {
            TestServices t;
            p = &t.forms().get<probe>();
        }
        QVERIFY(p.isNull());
    }

    // Where a frame is moved to lie within the free area: in as little as it takes, and a frame
    // larger than the area keeps its title bar's corner at the area's.
    void frameInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        // The free area below a panel 30 pixels high.
        QTest::newRow("within") << QRect(100, 200, 300, 200) << QPoint(100, 200);
        QTest::newRow("title bar above the area") << QRect(-1, -20, 1013, 754) << QPoint(0, 30);
        QTest::newRow("under the panel") << QRect(20, 10, 983, 600) << QPoint(20, 30);
        QTest::newRow("off the right and the bottom") << QRect(900, 700, 300, 200) << QPoint(724, 568);
        QTest::newRow("taller than the area") << QRect(50, 100, 500, 800) << QPoint(50, 30);
        QTest::newRow("wider than the area") << QRect(-5, 100, 1100, 300) << QPoint(0, 100);
        QTest::newRow("larger, off the bottom right") << QRect(200, 300, 1100, 800) << QPoint(0, 30);
        QTest::newRow("exactly the area") << QRect(0, 30, 1024, 738) << QPoint(0, 30);
    }
    void frameInside() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(::frameInside(frame, QRect(0, 30, 1024, 738)), placed);
    }

    // A window the program placed with its title bar off the screen comes on it once shown, frame
    // and all; the user may move it anywhere afterwards.
    void shownWindowKeepsItsFrameOnScreen() {
        TestServices t;
        probe& p = t.forms().get<probe>();
        p.resize(200, 100);
        p.move(-40, -60);
        t.forms().show("probe");
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QRect area = p.screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(
            area.contains(p.frameGeometry()),
            qPrintable(
                QStringLiteral("frame at (%1, %2)").arg(p.frameGeometry().x()).arg(p.frameGeometry().y())),
            HangGuardMs);
        QCOMPARE(p.frameGeometry().topLeft(), area.topLeft());
        p.move(-40, -60);
        QTest::qWait(50);
        QVERIFY(p.frameGeometry().top() < area.top());
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
