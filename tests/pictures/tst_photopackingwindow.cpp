// The photo packing: its layouts, the folder choice, the preview and the packing into a document.
#include "core/controls.h"
#include "core/sharedstate.h"
#include "files.h"
#include "picturekit/handoff.h"
#include "picturekit/picturefilelist.h"
#include "pictures/photopacking.h"
#include "pictures/photopackingwindow.h"
#include "testservices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QSizeF Screen1024(15360, 11520);

// Fills an RGB32 image of the given size with one colour and saves it; with no format given,
// QImage::save picks the format from the suffix, so "a.jpg" and "b.bmp" become JPEG and BMP files;
// a false result is checked by each caller with QVERIFY.
bool writePhoto(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// Gives the first table among the document's blocks, or null when packing made none, as for an
// empty folder at one photo to a row.
const OfficeTable* tableOf(const OfficeDocument& doc) {
    for (const OfficeDocument::Block& b : doc.blocks)
        if (const auto* t = std::get_if<OfficeTable>(&b)) return t;
    return nullptr;
}

// Gives the first non-null picture in any run of the cell's paragraphs, else a null picture, so a
// caller can tell an empty cell by isNull().
OfficePicture pictureIn(const OfficeCell& cell) {
    for (const OfficeParagraph& p : cell.paragraphs)
        for (const OfficeRun& r : p.runs)
            if (!r.picture.isNull()) return r.picture;
    return {};
}

// Builds the services, shows the packing window and sets activity code 21 and a 1024 x 768 screen;
// every test makes its own Packing.
struct Packing {
    TestServices t;
    Form8* f = nullptr;
    QTemporaryDir photos;

    Packing() {
        f = &t.forms().show<Form8>();
        t.state().setActivityCode(21);
        f->screen = Screen1024;
    }
    QString path(const QString& name) const { return photos.filePath(name); }
    // The answer is a file path; the window lists that file's folder, so the file itself need not
    // exist, as "x.jpg" in rowsAndEmptyCells shows.
    void chooseFolder() {
        t.dialogs.answerOpen(path("a.jpg"));
        f->saassa->trigger();
    }
    // Points at the hot area and releases a button on it, as a hand would.
    void packAt(int index, Qt::MouseButton button = Qt::LeftButton) {
        // Label20 is indexed by layout; 4 and 5 hold null, so only an index for which
        // hasPhotoLayoutArea is true may be passed here.
        QLabel* label = f->Label20[size_t(index)];
        // The centre is in the label's own coordinates; mapToGlobal gives the same spot on the
        // screen for the move event.
        const QPointF centre = QRectF(label->rect()).center();
        // Sent at once through sendEvent with no button held, so the label has seen the pointer
        // over it before the press arrives.
        QMouseEvent move(QEvent::MouseMove, centre, label->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        QTest::mousePress(label, button, {}, centre.toPoint());
        QTest::mouseRelease(label, button, {}, centre.toPoint());
    }
};
} // namespace

class TestForm8 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layouts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("photo"); // pixels on a 1024 x 768 screen
        // Eight rows: 0 to 3 are portrait at 1 to 4 photos a row, 6 to 9 are the same counts
        // landscape.
        QTest::newRow("0") << 0 << 1 << false << QSize(896, 672);
        QTest::newRow("1") << 1 << 2 << false << QSize(448, 336);
        QTest::newRow("2") << 2 << 3 << false << QSize(299, 224);
        QTest::newRow("3") << 3 << 4 << false << QSize(224, 168);
        QTest::newRow("6") << 6 << 1 << true << QSize(896, 672);
        QTest::newRow("7") << 7 << 2 << true << QSize(448, 336);
        QTest::newRow("8") << 8 << 3 << true << QSize(299, 224);
        QTest::newRow("9") << 9 << 4 << true << QSize(224, 168);
    }
    void layouts() {
        QFETCH(int, index);
        QFETCH(int, perRow);
        QFETCH(bool, landscape);
        QFETCH(QSize, photo);
        // The same photos-per-row count gives the same size in either orientation.
        QCOMPARE(photoLayout(index), (PhotoLayout{perRow, landscape}));
        // A photo is 0.875 of the screen divided by the per-row count: 1024 x 0.875 = 896 and 768
        // x 0.875 = 672; at three a row 4480 twips is 298.67 pixels, rounded to 299, not cut to
        // 298.
        QCOMPARE(photoSizePixels(Screen1024, perRow), photo);
        QVERIFY(hasPhotoLayoutArea(index));
    }

    void photoSizeInTwips() {
        // 15360 / 2 x 0.875 = 6720 and 11520 / 2 x 0.875 = 5040 twips, the 448 x 336 pixels of the
        // layouts row at 15 twips a pixel.
        QCOMPARE(photoSizeTwips(Screen1024, 2), QSizeF(6720, 5040));
        // Computed in single precision to match the packing's own arithmetic exactly.
        QCOMPARE(photoSizeTwips(Screen1024, 3).width(), double(15360.0f / 3 * 0.875f));
        // Indices 4 and 5, between the two orientations, and 10, past the last, have no hot area.
        QVERIFY(!hasPhotoLayoutArea(4));
        QVERIFY(!hasPhotoLayoutArea(5));
        QVERIFY(!hasPhotoLayoutArea(10));
    }

    void design() {
        Packing p;
        QCOMPARE(p.f->windowTitle(), Form8::caption());
        QCOMPARE(p.f->client->size(), QSize(763, 397));
        QCOMPARE(p.f->Picture64->Picture().size(), QSize(485, 293));
        QCOMPARE(p.f->Picture64->geometry(), QRect(249, 36, 485, 293));
        QCOMPARE(p.f->File1->geometry(), QRect(21, 15, 219, 357));
        QCOMPARE(p.f->Picture1->geometry(), QRect(516, 261, 181, 118));
        // The missing indices have no label at all, matching hasPhotoLayoutArea.
        QVERIFY(!p.f->Label20[4] && !p.f->Label20[5]);
        QCOMPARE(p.f->Shape1->BorderColor(), QColor(250, 250, 250));
        QVERIFY(p.f->Shape1->FillTransparent());
        QVERIFY(!p.f->Picture3->isVisible());
        // Label33 records the last layout packed; 0 before any packing.
        QCOMPARE(p.f->Label33, 0);
        QCOMPARE(p.f->saassa->text(), "IMATGES");
    }

    // The middle of each hot area answers for its layout, and the area shows a page icon: much of
    // it is drawn, not bare white ground.
    void everyIconIsItsOwnHotArea() {
        Packing p;
        const QImage& picture = p.f->Picture64->Picture();
        for (int i = 0; i < PhotoLayoutCount; ++i) {
            // Skips indices 4 and 5, whose Label20 entries are null.
            if (!hasPhotoLayoutArea(i)) continue;
            const QRect area = p.f->Label20[size_t(i)]->geometry();
            // A click at the area's centre lands on the area's own label, not on a neighbour or
            // the picture beneath.
            QCOMPARE(p.f->Picture64->childAt(area.center()), p.f->Label20[size_t(i)]);
            int drawn = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    drawn += picture.pixel(x, y) != qRgb(255, 255, 255);
            // At least a fifth of the area's pixels must differ from pure white.
            QVERIFY2(drawn > area.width() * area.height() / 5, qPrintable(QString::number(i)));
        }
    }

    void packsFourAtTwoToARowOnALandscapePage() {
        Packing p;
        for (const char* name : {"a.jpg", "b.bmp", "c.jpg", "d.bmp"})
            QVERIFY(writePhoto(p.path(name), {1000, 700}, Qt::darkGreen));
        p.chooseFolder();
        // Layout 7: landscape, two to a row, so four photos fill a 2 x 2 table.
        p.packAt(7);
        QCOMPARE(p.f->Label33, 7);
        QCOMPARE(p.t.office.documents.size(), 1);
        const OfficeDocument& doc = p.t.office.documents.first();
        QCOMPARE(doc.orientation, OfficeDocument::Orientation::Landscape);
        const OfficeTable* table = tableOf(doc);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 2);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) {
                // Cells are numbered from 1, row then column.
                const OfficePicture photo = pictureIn(table->cell(r, c));
                QVERIFY(!photo.isNull());
                // The 448 x 336 of layout 7, not the 1000 x 700 written.
                QCOMPARE(photo.pixelSize(), QSize(448, 336));
                // Also for the BMP files: every packed photo is stored as JPEG.
                QCOMPARE(photo.mediaType(), "image/jpeg");
                // It fits its cell at its own size.
                QVERIFY(photo.sizeInPoints(1e6, 1e6).width() <= doc.columnWidths(*table)[c - 1]);
            }
        // The caption paragraph under each photo: 10-point text in navy.
        QCOMPARE(table->cell(2, 1).paragraphs.first().format.pointSize, 10.0);
        QCOMPARE(table->cell(2, 2).paragraphs.first().format.colour, QColor(0, 0, 128));
        // The scratch files hold the last photo; the last cell holds the JPEG's own bytes.
        const QByteArray jpeg = readFileBytes(QDir(p.t.scratchFolder()).filePath("dibuix.jpg"));
        QCOMPARE(pictureIn(table->cell(2, 2)).data(), jpeg);
        // The hand-off picture also holds the last photo at layout size.
        QCOMPARE(QImage(handOffPicturePath(p.t.services())).size(), QSize(448, 336));
        QCOMPARE(p.f->Picture3->Picture().size(), QSize(448, 336));
        // Four good photos raise no message box.
        QCOMPARE(p.t.dialogs.messages, QStringList{});
    }

    // Between photos the program goes on answering the desktop: a timer due meanwhile runs
    // before the document is handed over.
    void theWindowsKeepPaintingWhilePacking() {
        Packing p;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(writePhoto(p.path(name), {400, 300}, Qt::darkGreen));
        p.chooseFolder();
        // Starts at -1 so that a timer that never ran fails the comparison below.
        qsizetype documentsWhenDue = -1;
        // A zero timer runs only when the event loop turns, which happens inside packAt only if
        // packing processes events between photos.
        QTimer::singleShot(0, [&] { documentsWhenDue = p.t.office.documents.size(); });
        p.packAt(7);
        // 0 proves the timer ran while packing was still going, before the document reached the
        // office service.
        QCOMPARE(documentsWhenDue, 0);
        QCOMPARE(p.t.office.documents.size(), 1);
    }

    // The desktop's close button still reaches the windows between photos: this window stays
    // until the packing has finished, every photo packed, and closes as usual after it; the main
    // window's holder may go meanwhile.
    void aCloseWhilePackingWaitsForTheEnd() {
        Packing p;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(writePhoto(p.path(name), {400, 300}, Qt::darkGreen));
        p.chooseFolder();
        // get loads the main window here, before packing, so it can be closed part-way.
        QWidget* main = p.t.forms().get("form1");
        QVERIFY(main && main->findChild<PictureBox*>("GRANDE"));
        const QPointer<Form8> window(p.f);
        // Starts true so that the check below fails if the timer never ran.
        bool closed = true;
        QTimer::singleShot(0, [&] {
            main->close();
            // The packing window refuses the close while it packs; the result lands in closed.
            closed = p.f->close();
        });
        p.packAt(7);
        QVERIFY(!closed);
        // Runs any pending deleteLater, so a window wrongly scheduled for deletion would be gone
        // and the QPointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QCOMPARE(p.t.forms().loaded(QStringLiteral("Form8")), p.f);
        QCOMPARE(p.t.office.documents.size(), 1);
        const OfficeTable* table = tableOf(p.t.office.documents.first());
        QVERIFY(table);
        // A picture in the third cell shows the packing went on after the close attempts.
        QVERIFY(!pictureIn(table->cell(2, 1)).isNull());
        // Once packing is over the close succeeds and unloads the form.
        QVERIFY(p.f->close());
        QVERIFY(!p.t.forms().isLoaded("Form8"));
    }

    void rowsAndEmptyCells_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("broken"); // a file of them that is no picture
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");           // 0: no table
        QTest::addColumn<QList<bool>>("photos"); // cell by cell, row by row
        QTest::newRow("two at two to a row: a second, empty row")
            << QStringList{"a.jpg", "b.jpg"} << QString() << 1 << 2 << QList<bool>{true, true, false, false};
        QTest::newRow("an empty folder at one to a row: the heading only")
            << QStringList{} << QString() << 0 << 0 << QList<bool>{};
        // Layout 8, three to a row: an empty folder gives one row of three empty cells.
        QTest::newRow("an empty folder at three to a row: one empty row")
            << QStringList{} << QString() << 8 << 1 << QList<bool>{false, false, false};
        // Its cell stays empty and the next photos keep their cells.
        QTest::newRow("not a picture between photos")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QString("b.jpg") << 9 << 2
            << QList<bool>{true, false, true, false, false, false, false, false};
    }
    void rowsAndEmptyCells() {
        QFETCH(QStringList, files);
        QFETCH(QString, broken);
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(QList<bool>, photos);
        Packing p;
        for (const QString& name : files)
            QVERIFY(name == broken ? writeFileBytes(p.path(name), "no picture")
                                   : writePhoto(p.path(name), {60, 40}, Qt::red));
        // A non-picture suffix keeps this file out of the list and out of the table.
        QVERIFY(writeFileBytes(p.path("notes.txt"), "not listed"));
        // x.jpg does not exist; only its folder counts.
        p.t.dialogs.answerOpen(p.path("x.jpg"));
        p.f->saassa->trigger();
        p.packAt(index);
        QCOMPARE(p.t.office.documents.size(), 1);
        const OfficeDocument& doc = p.t.office.documents.first();
        const OfficeTable* table = tableOf(doc);
        // With no table, rows must be 0 and photos is empty, so the loop below never touches the
        // null table.
        QCOMPARE(table ? table->rowCount() : 0, rows);
        for (int i = 0; i < photos.size(); ++i) {
            const int n = table->columnCount();
            // Maps the flat index to a cell: at four to a row, i = 2 gives row 2 / 4 + 1 = 1,
            // column 2 % 4 + 1 = 3.
            QCOMPARE(!pictureIn(table->cell(i / n + 1, i % n + 1)).isNull(), photos[i]);
        }
        QCOMPARE(p.t.dialogs.messages, QStringList{});
    }

    // Before any folder was chosen the list shows the picture folder, and those are the photos packed.
    void packsTheListedFolderBeforeAnyChoice() {
        Packing p;
        // The list's starting folder, created here if missing and given one photo.
        const QString folder = p.f->File1->Path();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writePhoto(QDir(folder).filePath("casa.jpg"), {80, 60}, Qt::blue));
        // Refresh re-reads the folder so the new photo is listed.
        p.f->File1->Refresh();
        // Refreshing the list does not change the title; only a folder choice does, as
        // folderChoice shows.
        QCOMPARE(p.f->windowTitle(), Form8::caption());
        p.packAt(0);
        const OfficeTable* table = tableOf(p.t.office.documents.first());
        QVERIFY(table);
        // Layout 0, one to a row: 896 x 672.
        QCOMPARE(pictureIn(table->cell(1, 1)).pixelSize(), QSize(896, 672));
    }

    void eachIconPacksItsOwnLayoutAndEveryPackingIsANewDocument() {
        Packing p;
        QVERIFY(writePhoto(p.path("a.jpg"), {50, 50}, Qt::red));
        p.chooseFolder();
        // A right-button release on the area packs as well.
        p.packAt(8, Qt::RightButton);
        p.packAt(2);
        // Each release makes its own document, none reused.
        QCOMPARE(p.t.office.documents.size(), 2);
        QCOMPARE(p.t.office.documents[0].orientation, OfficeDocument::Orientation::Landscape);
        QCOMPARE(tableOf(p.t.office.documents[0])->columnCount(), 3);
        QCOMPARE(p.t.office.documents[1].orientation, OfficeDocument::Orientation::Portrait);
        QCOMPARE(tableOf(p.t.office.documents[1])->columnCount(), 3);
        // Picture3 keeps the size of the last layout packed, here 2: three to a row.
        QCOMPARE(p.f->Picture3->size(), QSize(299, 224));
    }

    // The main window's scratch holder takes the photos when it is open, and is never opened for it.
    void theMainWindowsHolderOnlyWhenLoaded() {
        Packing p;
        QVERIFY(writePhoto(p.path("a.jpg"), {50, 50}, Qt::red));
        p.chooseFolder();
        p.packAt(0);
        // Packing did not load the main window.
        QVERIFY(!p.t.forms().isLoaded("form1"));
        // get loads it, so the next packing finds GRANDE.
        QWidget* main = p.t.forms().get("form1");
        QVERIFY(main);
        auto* GRANDE = main->findChild<PictureBox*>("GRANDE");
        QVERIFY(GRANDE);
        p.packAt(1);
        QCOMPARE(GRANDE->Picture().size(), QSize(448, 336));
        // Red source through JPEG: not exactly 255, hence the margin.
        QVERIFY(GRANDE->Picture().pixelColor(10, 10).red() > 240);
    }

    void aDocumentThatDoesNotOpenSaysError() {
        Packing p;
        // Makes the office service report that the document did not open.
        p.t.office.answer = false;
        p.packAt(0);
        QCOMPARE(p.t.dialogs.messages, QStringList{"Error"});
        // Lets any queued work run before checking that the busy cursor is gone even after a
        // failure.
        QApplication::processEvents();
        QVERIFY(!QApplication::overrideCursor());
    }

    void folderChoice() {
        Packing p;
        QVERIFY(writePhoto(p.path("a.jpg"), {50, 50}, Qt::red));
        const QString before = p.f->File1->Path();
        // A cancelled dialog, then a failed one; neither moves the list.
        p.t.dialogs.cancelOpen();
        p.f->saassa->trigger();
        p.t.dialogs.failOpen();
        p.f->saassa->trigger();
        QCOMPARE(p.f->File1->Path(), before);
        QCOMPARE(p.f->windowTitle(), Form8::caption());
        QCOMPARE(p.t.dialogs.messages, QStringList{}); // no word of the cancel or the failure
        // The dialog opens in the program folder's "dibuixos".
        QCOMPARE(p.t.dialogs.openRequests.first().initDir, QDir(p.t.programFolder()).filePath("dibuixos"));
        p.chooseFolder();
        // The chosen folder, cleaned, becomes both the list's path and the window title.
        QCOMPARE(p.f->File1->Path(), QDir::cleanPath(p.photos.path()));
        QCOMPARE(p.f->windowTitle(), QDir::cleanPath(p.photos.path()));
        QCOMPARE(p.f->File1->count(), 1);
    }

    void preview() {
        Packing p;
        // A large photo, to show that the preview decodes it smaller.
        QVERIFY(writePhoto(p.path("a.jpg"), {4000, 3000}, Qt::red));
        QVERIFY(writeFileBytes(p.path("b.jpg"), "no picture"));
        p.chooseFolder();
        QVERIFY(p.f->Image1->Picture().isNull());
        // One click shows it: the list's current row moves before its selection does.
        QTest::mouseClick(p.f->File1->viewport(), Qt::LeftButton, {},
                          p.f->File1->visualItemRect(p.f->File1->item(0)).center());
        const QImage shown = p.f->Image1->Picture();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= p.f->Image1->width()); // decoded no larger than it shows
        // b.jpg holds text and cannot load.
        p.f->File1->setCurrentRow(1);
        QCOMPARE(p.f->Image1->Picture(), shown); // the one that does not load leaves it as it was
        QCOMPARE(p.t.dialogs.messages, QStringList{});
    }

    void closingClearsTheActivityCode() {
        Packing p;
        // The constructor set 21; closing resets the shared code to 0.
        p.f->close();
        QCOMPARE(p.t.state().ActivityCode(), 0);
    }
};

QTEST_MAIN(TestForm8)
#include "tst_photopackingwindow.moc"
