// The pause: its length, painting and timers going on, input held back until the caller is done,
// and a window closed meanwhile.
#include "core/pause.h"
#include "hangguard.h"
#include "testservices.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
// Records its paints and the input it receives (also into a shared log, when given one).
class Recorder : public QWidget {
public:
    int paints = 0;
    QStringList input;
    QStringList* log = nullptr;

    bool showOnScreen() {
        resize(100, 100);
        show();
        return QTest::qWaitForWindowExposed(this);
    }

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void mousePressEvent(QMouseEvent* e) override {
        record(QStringLiteral("press %1").arg(e->position().x()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        record(QStringLiteral("release %1").arg(e->position().x()));
    }
    void keyPressEvent(QKeyEvent* e) override { record(QStringLiteral("key ") + e->text()); }
    void keyReleaseEvent(QKeyEvent*) override {}

private:
    void record(const QString& what) {
        input << what;
        if (log) *log << what;
    }
};
} // namespace

class TestPause : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lengthFollowsTheScale_data() {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("as given") << 80 << 100 << 75;
        QTest::newRow("half") << 160 << 50 << 75;
        QTest::newRow("off in tests") << 5000 << 0 << 0;
    }
    // A pause lasts at least its scaled length, timers running meanwhile; off, it waits for
    // nothing: a timer due at once has not yet run when it returns.
    void lengthFollowsTheScale() {
        QFETCH(int, milliseconds);
        QFETCH(int, scale);
        QFETCH(int, atLeast);
        TestServices t;
        t.services().pauseScale = scale;
        QObject guard;
        bool timerRan = false;
        QTimer::singleShot(0, &guard, [&] { timerRan = true; });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(pause(t.services(), milliseconds, &guard));
        QVERIFY(clock.elapsed() >= atLeast);
        QCOMPARE(timerRan, scale != 0);
    }

    void paintsAndHoldsInputUntilTheCallerIsDone() {
        TestServices t;
        t.services().pauseScale = 100;
        Recorder w;
        QVERIFY(w.showOnScreen());
        const int paintsBefore = w.paints;
        bool timerRan = false;
        QTimer::singleShot(20, &w, [&] {
            timerRan = true;
            w.update();
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(20, 20));
            QTest::keyClick(&w, Qt::Key_X);
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
        });
        QVERIFY(pause(t.services(), 150, &w));
        QVERIFY(timerRan);
        QVERIFY(w.paints > paintsBefore); // the window went on painting
        QCOMPARE(w.input, QStringList{}); // nothing reached it during the pause
        w.input << QStringLiteral("after the pause");
        QCoreApplication::processEvents();
        QCOMPARE(w.input, (QStringList{"after the pause", "press 10", "release 10", "press 20", "release 20",
                                       "key x", "press 30", "release 30"}));
    }

    // A box opened during the pause takes its clicks and keys; the rest are still held.
    void aBoxOpenedDuringThePauseCanBeAnswered() {
        TestServices t;
        t.services().pauseScale = 100;
        Recorder w;
        QVERIFY(w.showOnScreen());
        QStringList inBox;
        bool answered = false;
        QTimer::singleShot(20, &w, [&] {
            QDialog box;
            auto* inside = new Recorder;
            inside->setParent(&box);
            inside->resize(50, 50);
            QTimer::singleShot(20, &box, [&] {
                QTest::mouseClick(inside, Qt::LeftButton, {}, QPoint(7, 7));
                QTest::keyClick(inside, Qt::Key_Y);
                QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(8, 8));
                box.accept();
            });
            answered = box.exec() == QDialog::Accepted;
            inBox = inside->input;
        });
        QVERIFY(pause(t.services(), 300, &w));
        QVERIFY(answered);
        QCOMPARE(inBox, (QStringList{"press 7", "release 7", "key y"}));
        QCOMPARE(w.input, QStringList{});
        QCoreApplication::processEvents();
        QCOMPARE(w.input, (QStringList{"press 8", "release 8"}));
    }

    void windowClosedDuringThePause_data() {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("closed") << false;
        QTest::newRow("destroyed") << true;
    }
    void windowClosedDuringThePause() {
        QFETCH(bool, destroyed);
        TestServices t;
        t.services().pauseScale = 100;
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QStringList log;
        auto* child = new Recorder;
        child->setParent(w);
        child->resize(50, 50);
        child->log = &log;
        Recorder outside;
        outside.log = &log;
        w->show();
        outside.show();
        QPointer<QWidget> alive(w);
        QTimer::singleShot(20, [&] {
            QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(&outside, Qt::LeftButton, {}, QPoint(6, 6));
            if (destroyed)
                delete w;
            else
                w->close();
        });
        QVERIFY(!pause(t.services(), 1000, w));
        // A closed window is deleted once the caller has returned, not under its feet; the
        // clicks made on it meanwhile are dropped, those on other windows kept.
        QCOMPARE(alive.isNull(), destroyed);
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), HangGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(log, (QStringList{"press 6", "release 6"}), HangGuardMs);
    }

    void aWindowLeftOpenIsKept() {
        TestServices t;
        t.services().pauseScale = 100;
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> alive(w);
        auto* closedMeanwhile = new QWidget;
        closedMeanwhile->setAttribute(Qt::WA_DeleteOnClose);
        closedMeanwhile->show();
        QPointer<QWidget> otherGone(closedMeanwhile);
        QTimer::singleShot(20, closedMeanwhile, &QWidget::close);
        QVERIFY(pause(t.services(), 150, w)); // another window closing is no concern of the caller
        QTRY_VERIFY_WITH_TIMEOUT(otherGone.isNull(), HangGuardMs);
        QVERIFY(alive);
        delete w;
    }
};

QTEST_MAIN(TestPause)
#include "tst_pause.moc"
