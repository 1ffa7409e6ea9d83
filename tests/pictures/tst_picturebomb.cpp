// Every picture window refuses a picture bomb, a small file declaring billions of pixels, from its
// first bytes, never decoding it, as it refuses a file that holds no picture; so too every file that would
// take seconds to read (the costly picture files); a picture of its own size still shows.
#include "core/controls.h"
#include "files.h"
#include "picturebomb.h"
#include "picturekit/picturefilelist.h"
#include "platform/workcount.h"
#include "testservices.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The picture a display control shows.
QImage shownBy(const QWidget* display) {
    if (const auto* box = qobject_cast<const PictureBox*>(display)) return box->Picture();
    if (const auto* image = qobject_cast<const ImageBox*>(display)) return image->Picture();
    return {};
}

// Made once: the bomb takes a moment to deflate.
const QByteArray& bomb() {
    static const QByteArray png = pictureBombPng(QSize(60000, 60000));
    return png;
}
} // namespace

class TestPictureBomb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedAtOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fromMenu"); // an item of the picture files menu, else a click in the list
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<int>("errors"); // "Error" boxes for the bomb: the window's own refusal
        QTest::addColumn<bool>("isBomb");
        QTest::addColumn<QString>("costly"); // a costly picture file in place of the bomb
        const struct {
            const char* name;
            const char* window;
            bool fromMenu;
            QStringList displays;
            int errors;
        } windows[] = {
            {"effects", "Form10", true, {"Picture4"}, 1},
            {"scissors", "Form3", true, {"Picture12W"}, 1},
            {"puzzle", "Form4", true, {"Picture1"}, 0},
            {"photo packing", "Form8", false, {"Image1"}, 0},
            {"montage", "Form9", false, {"Image2", "Picture6"}, 0},
            {"postcard", "Form7", false, {"Image1"}, 0},
        };
        for (const auto& w : windows) {
            QTest::addRow("%s, bomb", w.name)
                << w.window << w.fromMenu << w.displays << w.errors << true << QString();
            QTest::addRow("%s, picture", w.name)
                << w.window << w.fromMenu << w.displays << 0 << false << QString();
            for (const QString& costly : costlyPictureFiles())
                QTest::addRow("%s, %s", w.name, qPrintable(costly))
                    << w.window << w.fromMenu << w.displays << w.errors << true << costly;
        }
    }
    void refusedAtOnce() {
        QFETCH(QString, window);
        QFETCH(bool, fromMenu);
        QFETCH(QStringList, displays);
        QFETCH(int, errors);
        QFETCH(bool, isBomb);
        QFETCH(QString, costly);
        QTemporaryDir folder;
        // Under a name the lists show: a picture is read by its content.
        const QString path = folder.filePath(isBomb ? "bomba.jpg" : "foto.jpg");
        if (!costly.isEmpty()) {
            QVERIFY(makeCostlyPictureFile(costly, path));
        } else if (isBomb) {
            QVERIFY(writeFileBytes(path, bomb()));
        } else {
            QImage photo(300, 200, QImage::Format_RGB32);
            photo.fill(Qt::red);
            QVERIFY(photo.save(path, "PNG"));
        }
        TestServices t;
        QWidget* w = t.forms().show(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* list = w->findChild<PictureFileList*>("File1");
        QVERIFY(list);
        list->setPath(folder.path());
        QCOMPARE(list->count(), 1);
        QList<QImage> before;
        for (const QString& name : displays) {
            QWidget* display = w->findChild<QWidget*>(name);
            QVERIFY2(display, qPrintable(name));
            before << shownBy(display);
        }

        workcount::reset();
        if (fromMenu) {
            auto* item = w->findChild<QAction*>("lista_0");
            QVERIFY(item);
            item->trigger();
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
        }

        for (int i = 0; i < displays.size(); ++i) {
            const QImage now = shownBy(w->findChild<QWidget*>(displays[i]));
            if (isBomb)
                QVERIFY2(now == before[i], qPrintable(displays[i] + " changed"));
            else
                QVERIFY2(!now.isNull() && now != before[i], qPrintable(displays[i] + " shows nothing new"));
        }
        QCOMPARE(t.dialogs.messages.count(QStringLiteral("Error")), errors);
        // Refused from its first bytes, never decoded (how long a choice takes is judged by the
        // benchmarks).
        const qint64 decoded = workcount::value(workcount::Work::PicturesDecoded);
        QVERIFY2(isBomb ? decoded == 0 : decoded > 0, qPrintable(QString("%1 decoded").arg(decoded)));
    }
};

QTEST_MAIN(TestPictureBomb)
#include "tst_picturebomb.moc"
