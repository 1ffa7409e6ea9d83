// Fitting a window larger than the room on its screen: the window becomes as small as the room,
// its content keeps its designed size and places in a scroll area, and every control can be
// scrolled into view; a window that fits is left exactly as it was.
#include "core/formwindow.h"
#include "core/screenfit.h"
#include "hangguard.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <memory>

namespace {
constexpr QSize Designed(600, 400);

// A window of the designed inside, a menu-bar window or a plain one, with a button in its far corner
// and a hidden one.
struct Fixture {
    std::unique_ptr<QWidget> window;
    QWidget* content = nullptr; // what the controls sit on
    QPushButton* corner = nullptr;
    QPushButton* hidden = nullptr;

    explicit Fixture(bool withMenu) {
        if (withMenu) {
            auto* main = new QMainWindow;
            main->menuBar()->addAction(QStringLiteral("ARXIU"));
            window.reset(main);
            content = makeClient(main, toTwips(Designed.width()), toTwips(Designed.height()));
        } else {
            window = std::make_unique<QWidget>();
            window->setFixedSize(Designed);
            content = window.get();
        }
        corner = new QPushButton(content);
        corner->setObjectName(QStringLiteral("Command9"));
        corner->setGeometry(Designed.width() - 100, Designed.height() - 30, 100, 30);
        hidden = new QPushButton(content);
        hidden->setGeometry(10, 10, 80, 30);
        hidden->hide();
        window->ensurePolished();
        if (window->layout()) window->layout()->activate();
    }
    QSize inside() const {
        return window->isVisible() ? window->size() : window->sizeHint().expandedTo(window->minimumSize());
    }
};
} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitsOrScrolls_data() {
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("fitted");
        for (const bool menu : {false, true}) {
            const char* kind = menu ? "menu-bar window" : "plain window";
            QTest::addRow("%s: plenty of room", kind) << menu << QSize(1000, 700) << false;
            QTest::addRow("%s: exactly its size", kind) << menu << QSize() << false;
            QTest::addRow("%s: too narrow", kind) << menu << QSize(500, 700) << true;
            QTest::addRow("%s: too low", kind) << menu << QSize(1000, 300) << true;
            QTest::addRow("%s: too small both ways", kind) << menu << QSize(400, 300) << true;
            QTest::addRow("%s: 2 pixels too narrow", kind) << menu << QSize(598, 700) << true;
        }
    }
    void fitsOrScrolls() {
        QFETCH(bool, withMenu);
        QFETCH(QSize, room);
        QFETCH(bool, fitted);
        Fixture f(withMenu);
        const QSize before = f.inside();
        if (!room.isValid()) room = before; // exactly the window's inside
        const QSize size = fitWithin(f.window.get(), room);
        QCOMPARE(size.isValid(), fitted);
        auto* area = f.window->findChild<QScrollArea*>(QStringLiteral("screenFit"));
        QCOMPARE(area != nullptr, fitted);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        if (!fitted) {
            // Left as it was: same size, controls where they were.
            QCOMPARE(f.window->size(), before);
            QCOMPARE(f.corner->parentWidget(), f.content);
            return;
        }
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QCOMPARE(f.window->size(), size);
        // The controls keep their designed places on content of the designed size.
        QWidget* page = area->widget();
        QVERIFY(page);
        QCOMPARE(page->size(), Designed);
        QCOMPARE(f.corner->mapTo(page, QPoint(0, 0)), QPoint(Designed.width() - 100, Designed.height() - 30));
        QVERIFY(f.corner->isVisible());
        QVERIFY(f.hidden->isHidden());
        QVERIFY(area->isAncestorOf(f.corner));
        QVERIFY(area->isAncestorOf(f.hidden));
        // The far corner is out of view until scrolled to, then wholly in the window.
        QCoreApplication::processEvents(); // the scroll bars learn their ranges
        area->ensureWidgetVisible(f.corner);
        const QRect corner(f.corner->mapTo(f.window.get(), QPoint(0, 0)), f.corner->size());
        const QRect view(area->viewport()->mapTo(f.window.get(), QPoint(0, 0)), area->viewport()->size());
        QVERIFY2(view.contains(corner),
                 qPrintable(QStringLiteral("corner at %1, %2").arg(corner.x()).arg(corner.y())));
        QVERIFY(f.window->rect().contains(view));
        // Fitted again in the same room, nothing changes; in a smaller one it shrinks again.
        QVERIFY(!fitWithin(f.window.get(), room).isValid());
        const QSize smaller = fitWithin(f.window.get(), room - QSize(50, 50));
        QVERIFY(smaller.isValid());
        QCOMPARE(f.window->findChildren<QScrollArea*>(QStringLiteral("screenFit")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->size(), smaller, HangGuardMs);
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
