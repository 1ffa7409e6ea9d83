// The word processor opens a document aside: read and built on a thread of its own while the
// window goes on, handed to the text area once whole; a cancel, a refusal or the window closing
// leave the document shown as it was. The reading thread is held at a chosen report of its
// progress by the test build's seam, so that each moment is reached without a clock.
#include "platform/workcount.h"
#include "richtext/rtfpictures.h"
#include "textwork/documentopening.h"
#include "wordprocessorwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

using namespace wordprocessortest;

namespace {
#ifdef TAUDRIN_TEST_SEAMS
// Holds the reading thread at its nth report of progress until released. Made after the window it
// holds, so that it lets the reader go before the window waits for it.
class ReaderHold {
public:
    explicit ReaderHold(int atReport = 1) {
        setOpeningProgressSeam([this, atReport](int) {
            if (++reports_ != atReport) return;
            reached_.release();
            go_.acquire();
        });
    }
    ~ReaderHold() {
        release();
        setOpeningProgressSeam({});
    }
    // Waits until the reader is held.
    bool reached() { return reached_.tryAcquire(1, 5 * 60 * 1000); }
    void release() {
        if (!std::exchange(released_, true)) go_.release();
    }
    int reports() const { return reports_; }

private:
    QSemaphore reached_, go_;
    std::atomic<int> reports_ = 0;
    bool released_ = false;
};
#endif

QByteArray manyParagraphs(int count) {
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
    for (int i = 0; i < count; ++i)
        out += "\\pard la paraula " + QByteArray::number(i) + " {\\b escola}\\par\r\n";
    return out + '}';
}

QByteArray withPicture() {
    QTextDocument doc;
    doc.addResource(QTextDocument::ImageResource, QUrl("picture:1"), pictureOfSize(QSize(40, 30)));
    QTextCursor c(&doc);
    c.insertText("abans ");
    QTextImageFormat image;
    image.setName("picture:1");
    image.setWidth(40);
    image.setHeight(30);
    c.insertImage(image);
    c.insertText(" després");
    return rtf::write(doc);
}

// Noise, which compresses little: many reads of the bytes of one picture.
QImage noisePicture() {
    QImage noise(1000, 800, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(noise.scanLine(y));
        random.fillRange(row, noise.width());
        for (int x = 0; x < noise.width(); ++x)
            row[x] |= 0xff000000;
    }
    return noise;
}

// A photo's shapes: smooth shades with a little noise, and sharp edges.
QImage photoPicture(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int edge = (x / 37 + y / 29) % 2 ? 60 : 0;
            photo.setPixel(x, y,
                           qRgb((x * 255 / size.width() + edge) % 256, (y * 255 / size.height()) % 256,
                                (x + y + int(random.bounded(24))) % 256));
        }
    return photo;
}

QByteArray jpegWithQt(const QImage& image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A CMYK photo as libjpeg writes it, stored as CMYK or YCCK, with Adobe's marker.
QByteArray cmykJpeg(QSize size, J_COLOR_SPACE stored) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < size.width(); ++x) {
            row[size_t(x) * 4] = JSAMPLE(x * 255 / size.width());
            row[size_t(x) * 4 + 1] = JSAMPLE(y * 255 / size.height());
            row[size_t(x) * 4 + 2] = JSAMPLE((x + y) % 256);
            row[size_t(x) * 4 + 3] = JSAMPLE(255 - (x / 40 + y / 30) % 4 * 50);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// A document of the user's, opened from conte.rtf and then changed: a word typed, to undo.
void changedDocumentShown(Window& w) {
    QDir().mkpath(w.documents());
    const QString path = QDir(w.documents()).filePath("conte.rtf");
    QVERIFY(writeFileBytes(path, "{\\rtf1 Hi havia una vegada}"));
    w.t.dialogs.answerOpen(path);
    w.click(w.f->Label22);
    w.text()->moveCursor(QTextCursor::End);
    w.type("x");
    QCOMPARE(w.text()->toPlainText(), QString("Hi havia una vegadax"));
}
// A file of big print in the documents' folder: each short paragraph wrapped to several lines.
QString bigPrintFile(const Window& w, int paragraphs) {
    QDir().mkpath(w.documents());
    const QString path = QDir(w.documents()).filePath("lletra grossa.rtf");
    const QByteArray paragraph =
        "\\pard\\fs144 La Laia llegeix un conte de por a la seva germana petita.\\par\r\n";
    if (!writeFileBytes(path, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" +
                                  paragraph.repeated(paragraphs) + "}"))
        return {};
    return path;
}

// A text area of its own, shown.
bool shownBox(RichTextBox& box) {
    box.resize(860, 600);
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}
} // namespace

class TestDocumentOpening : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opened aside, a document is the one the box reads in place, and the window's own: shown
    // with the box's font and margin, unchanged, nothing to undo, and living on the window's thread.
    void opensTheSameDocument_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray("{\\rtf1}");
        QTest::newRow("formatted") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\qc\\f0\\fs40 Un {\\b gat} "
                                                 "{\\cf0\\i negre}\\par\\pard\\li567 i un gos}");
        QTest::newRow("notes") << QByteArray("{\\rtf1 H{\\sub 2}O{\\super\\chftn}{\\*\\footnote\\chftn "
                                             "L'aigua.}}");
        QTest::newRow("picture") << withPicture();
        // Read in many steps, and built in several.
        QTest::newRow("5,000 paragraphs") << manyParagraphs(5000);
    }
    void opensTheSameDocument() {
        QFETCH(QByteArray, bytes);
        Window w;
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("obert.rtf");
        QVERIFY(writeFileBytes(path, bytes));
        RichTextBox inPlace;
        inPlace.document()->setDefaultFont(w.text()->document()->defaultFont());
        QVERIFY(inPlace.openDocument(path));

        w.type("abc");
        w.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QVERIFY(w.t.dialogs.messages.isEmpty());
        const QTextDocument* shown = w.text()->document();
        QCOMPARE(shown->toPlainText(), inPlace.toPlainText());
        QCOMPARE(rtf::write(*shown), rtf::write(*inPlace.document()));
        QCOMPARE(shown->defaultFont(), inPlace.document()->defaultFont());
        QCOMPARE(shown->documentMargin(), inPlace.document()->documentMargin());
        QCOMPARE(shown->thread(), QThread::currentThread());
        QCOMPARE(shown->parent(), static_cast<QObject*>(w.text()));
        QVERIFY(!shown->isModified());
        QVERIFY(!shown->isUndoAvailable());
        QVERIFY(w.f->closeQuestion().contains("obert.rtf"));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!w.f->openingPanel());
        // The box goes on as an editor of it.
        w.text()->moveCursor(QTextCursor::End);
        w.type("z"); // taken once the box knows the document fits
        QTRY_VERIFY(shown->isModified());
        QVERIFY(shown->toPlainText().endsWith('z'));
    }

    // The reader asks whether to go on as it reads and as it builds, and stops at the first no.
    void theReaderStopsWhenAsked_data() {
        QTest::addColumn<QString>("at");
        QTest::newRow("first report") << "first";
        QTest::newRow("while reading") << "reading";
        QTest::newRow("while building") << "building";
    }
    void theReaderStopsWhenAsked() {
        QFETCH(QString, at);
        const QByteArray bytes = manyParagraphs(8000);
        QList<int> told;
        QTextDocument whole;
        QVERIFY(rtf::read(bytes, whole, -1, [&told](int permille) {
            told << permille;
            return true;
        }));
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QVERIFY(told.first() >= 0 && told.last() <= 1000);
        QTextDocument plain;
        QVERIFY(rtf::read(bytes, plain));
        QCOMPARE(rtf::write(whole), rtf::write(plain));
        const auto building = std::find_if(told.begin(), told.end(), [](int p) { return p >= 500; });
        QVERIFY(building != told.end());
        QVERIFY(building - told.begin() >= 3);
        const int stopAt = at == "first" ? 1 : at == "reading" ? 2 : int(building - told.begin()) + 1;

        int asked = 0;
        QTextDocument stopped;
        const rtf::Outcome outcome =
            rtf::read(bytes, stopped, -1, [&asked, stopAt](int) { return ++asked < stopAt; });
        QCOMPARE(outcome.refusal, rtf::Refusal::Cancelled);
        QCOMPARE(asked, stopAt);
        QVERIFY(rtf::refusalText(outcome.refusal).isEmpty());
    }

#ifdef TAUDRIN_TEST_SEAMS
    // A cancel said while one large picture decodes refuses the decoder its next read of the
    // picture's bytes, well before it has them all, and stops it before its next rows; the opening
    // ends cancelled, without the picture; a picture decoded to the end is Qt's own, pixel for
    // pixel, at its size or a smaller one. (Before, a large picture decoded whole after the cancel,
    // and then a JPEG still decoded every row, grey past the cancel.)
    void aCancelStopsWithinAPicture_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("words");
        QTest::newRow("PNG") << QByteArray("png") << QByteArray("\\pngblip");
        QTest::newRow("JPEG") << QByteArray("jpeg") << QByteArray("\\jpegblip");
    }
    void aCancelStopsWithinAPicture() {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, words);
        const QImage noise = noisePicture();
        QByteArray data;
        {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(QImageWriter(&buffer, format).write(noise));
        }
        const QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("foto.rtf");
        QVERIFY(writeFileBytes(path, "{\\rtf1 abans {\\pict" + words + "\\picw1000\\pich800 " + data.toHex() +
                                         "} despr\\'e9s}"));

        for (const QSize size : {QSize(1000, 800), QSize(700, 560), QSize(500, 400)}) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader qt(&buffer, format);
            qt.setAutoTransform(false);
            if (size != noise.size()) qt.setScaledSize(size);
            const rtf::PictureKind kind = format == "png" ? rtf::PictureKind::Png : rtf::PictureKind::Jpeg;
            const QImage ours = rtf::decodePicture(kind, data, size), theirs = qt.read();
            QVERIFY2(ours == theirs, qPrintable(QString("%1x%2: %3x%4 f%5, Qt's %6x%7 f%8")
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(ours.width())
                                                    .arg(ours.height())
                                                    .arg(int(ours.format()))
                                                    .arg(theirs.width())
                                                    .arg(theirs.height())
                                                    .arg(int(theirs.format()))));
        }

        workcount::reset();
        std::atomic<DocumentOpening*> said = nullptr;
        setOpeningProgressSeam([&said, &data](int) {
            if (workcount::value(workcount::Work::PictureBytesDecoded) < data.size() / 8) return;
            DocumentOpening* opening = nullptr;
            while (!(opening = said.load()))
                QThread::yieldCurrentThread();
            opening->cancel();
        });
        DocumentOpening opening(path, QFont(), 4);
        said = &opening;
        QSignalSpy finished(&opening, &DocumentOpening::finished);
        QVERIFY(finished.wait(5 * 60 * 1000));
        setOpeningProgressSeam({});
        QCOMPARE(opening.outcome().refusal, rtf::Refusal::Cancelled);
        QVERIFY(!opening.takeDocument());
        const qint64 handed = workcount::value(workcount::Work::PictureBytesDecoded);
        QVERIFY2(handed < data.size() / 4,
                 qPrintable(QString("%1 of %2 bytes").arg(handed).arg(data.size())));
        const qint64 rows = workcount::value(workcount::Work::PictureRowsDecoded);
        QVERIFY2(rows < noise.height() / 4,
                 qPrintable(QString("%1 of %2 rows").arg(rows).arg(noise.height())));
    }

    // A JPEG decoded to the end has the pixels Qt's reader gives for it at the same size: colour,
    // grey and CMYK (stored inverted, as Adobe's programs write it), baseline and progressive, at
    // its own size and at smaller ones; one cut short or spoilt gives what Qt's reader gives too
    // (grey where the data ends, or no picture), never a crash.
    void aJpegDecodesAsQtDoes_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        const QByteArray colour = jpegWithQt(photoPicture(QSize(999, 777)), false);
        const QByteArray progressive = jpegWithQt(photoPicture(QSize(640, 480)), true);
        const QByteArray grey =
            jpegWithQt(photoPicture(QSize(501, 333)).convertToFormat(QImage::Format_Grayscale8), false);
        const QByteArray cmyk = cmykJpeg(QSize(400, 300), JCS_CMYK),
                         ycck = cmykJpeg(QSize(400, 300), JCS_YCCK);
        for (const QSize size : {QSize(999, 777), QSize(700, 544), QSize(500, 389), QSize(120, 93)})
            QTest::addRow("colour %dx%d", size.width(), size.height()) << colour << size;
        QTest::newRow("progressive") << progressive << QSize(640, 480);
        QTest::newRow("progressive, smaller") << progressive << QSize(300, 225);
        QTest::newRow("grey") << grey << QSize(501, 333);
        QTest::newRow("grey, smaller") << grey << QSize(250, 166);
        QTest::newRow("CMYK") << cmyk << QSize(400, 300);
        QTest::newRow("CMYK, smaller") << cmyk << QSize(150, 112);
        QTest::newRow("YCCK") << ycck << QSize(400, 300);
        QTest::newRow("cut at half") << colour.left(colour.size() / 2) << QSize(999, 777);
        QTest::newRow("cut at half, smaller") << colour.left(colour.size() / 2) << QSize(500, 389);
        QTest::newRow("progressive cut at half")
            << progressive.left(progressive.size() / 2) << QSize(640, 480);
        QTest::newRow("cut in the header") << colour.left(200) << QSize(999, 777);
        QTest::newRow("the header alone") << colour.left(colour.indexOf("\xff\xda")) << QSize(999, 777);
        QByteArray spoilt = colour;
        for (qsizetype i = spoilt.size() / 3; i < spoilt.size() / 3 + 400; i += 7)
            spoilt[i] = char(spoilt[i] ^ 0x5a);
        QTest::newRow("spoilt within") << spoilt << QSize(999, 777);
        QByteArray badTables = colour;
        badTables.replace(badTables.indexOf("\xff\xc4") + 4, 40, QByteArray(40, '\xff'));
        QTest::newRow("spoilt tables") << badTables << QSize(999, 777);
        QTest::newRow("not a JPEG") << QByteArray(5000, 'x') << QSize(100, 100);
        QTest::newRow("nothing") << QByteArray() << QSize(100, 100);
    }
    void aJpegDecodesAsQtDoes() {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader qt(&buffer, "jpeg");
        qt.setAutoTransform(false);
        const QSize whole = qt.size();
        if (whole != size) qt.setScaledSize(size);
        const QImage theirs = qt.read();
        const QImage ours = rtf::decodePicture(rtf::PictureKind::Jpeg, data, size, [] { return true; });
        QCOMPARE(ours.isNull(), theirs.isNull());
        QCOMPARE(ours.size(), theirs.size());
        QCOMPARE(ours.format(), theirs.format());
        QVERIFY(ours == theirs);

        // Stopped while it is smoothed down, once every row is made (libjpeg makes eighths of the
        // size): no picture or the whole one, and what was left ends alone.
        if (whole.isEmpty()) return;
        const double f =
            std::min(double(whole.width()) / size.width(), double(whole.height()) / size.height());
        const qint64 rowsMade = (qint64(whole.height()) * std::clamp(int(std::ceil(8 / f)), 1, 8) + 7) / 8;
        workcount::reset();
        int askedAfter = 0;
        const QImage stopped =
            rtf::decodePicture(rtf::PictureKind::Jpeg, data, size, [rowsMade, &askedAfter] {
                return workcount::value(workcount::Work::PictureRowsDecoded) < rowsMade || ++askedAfter < 2;
            });
        QVERIFY(stopped.isNull() || stopped == theirs);
    }

    // A cancel while the reader works (the button, Escape, or closing the window) gives the
    // window back at once: the changed document, its undo and its file name stay, nothing is
    // said, and the reader stops at its next question.
    void aCancelKeepsTheShownDocument_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("closing the window") << "close";
    }
    void aCancelKeepsTheShownDocument() {
        QFETCH(QString, how);
        Window w;
        changedDocumentShown(w);
        const QString other = QDir(w.documents()).filePath("altre.rtf");
        QVERIFY(writeFileBytes(other, manyParagraphs(3000)));
        ReaderHold hold;
        w.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        w.t.dialogs.answerOpen(other);
        QTest::mouseClick(w.f->Label22, Qt::LeftButton);
        QVERIFY(w.f->openingDocument());
        QVERIFY(hold.reached());
        const QPointer<DocumentOpening> opening = w.f->findChild<DocumentOpening*>();
        QVERIFY(opening);
        QVERIFY(w.f->openingPanel());
        QVERIFY(QGuiApplication::overrideCursor());
        const int asked = w.t.dialogs.unsavedTexts.size();
        if (how == "button") {
            w.f->openingPanel()->CancelButton->click();
        } else if (how == "Escape") {
            QTest::keyClick(w.text(), Qt::Key_Escape);
        } else {
            // Asked about the document shown, and kept open.
            w.t.dialogs.answerUnsaved(Dialogs::Unsaved::Cancel);
            QVERIFY(!w.f->close());
            QCOMPARE(w.t.dialogs.unsavedTexts.size(), asked + 1);
            QCOMPARE(w.t.dialogs.unsavedTexts.last(), w.f->closeQuestion());
        }
        QVERIFY(!w.f->openingDocument());
        QVERIFY(!w.f->openingPanel());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(w.text()->toPlainText(), QString("Hi havia una vegadax"));
        QVERIFY(w.text()->document()->isModified());
        QVERIFY(w.f->closeQuestion().contains("conte.rtf"));
        QVERIFY(w.t.dialogs.messages.isEmpty());

        QSignalSpy gone(opening.data(), &QObject::destroyed);
        hold.release();
        QVERIFY(gone.wait(5 * 60 * 1000));
        QCOMPARE(hold.reports(), 1);
        QCOMPARE(w.text()->toPlainText(), QString("Hi havia una vegadax"));
        w.click(w.f->Label5); // undo
        QCOMPARE(w.text()->toPlainText(), QString("Hi havia una vegada"));
    }

    // A document shows at once and the box lays it out in steps at its width and in its letters,
    // holding Qt's own: one that proves taller than Qt's text area lays out goes with its cause,
    // and the one shown before comes back, unchanged. Big print wraps each short paragraph to
    // several lines, which counting paragraph ends and line breaks alone does not see. (Before,
    // 33,333 such paragraphs, 1.7 MB, showed and then held the window for good.) Ctrl+End straight
    // after the opening lays out no further than the steps do. Keys typed meanwhile wait for the
    // layout: they go into the document once it is kept, in their order, and with it when it goes
    // (before, they went into a document that then went, with nothing to show for them).
    void aDocumentTallerThanTheBoxShowsIsRefused_data() {
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("toTheEnd");
        QTest::addColumn<bool>("opens");
        QTest::newRow("10,000 paragraphs of big print") << 10000 << false << true;
        QTest::newRow("10,000 paragraphs, Ctrl+End at once") << 10000 << true << true;
        QTest::newRow("33,333 paragraphs of big print") << 33333 << false << false;
        QTest::newRow("33,333 paragraphs, Ctrl+End at once") << 33333 << true << false;
    }
    void aDocumentTallerThanTheBoxShowsIsRefused() {
        QFETCH(int, paragraphs);
        QFETCH(bool, toTheEnd);
        QFETCH(bool, opens);
        Window w;
        QDir().mkpath(w.documents());
        const QString before = QDir(w.documents()).filePath("conte.rtf");
        QVERIFY(writeFileBytes(before, "{\\rtf1\\ansi el meu text}"));
        w.t.dialogs.answerOpen(before);
        w.click(w.f->Label22);
        QTRY_VERIFY(!w.f->RichTextBox1->layingOut());
        const QString path = QDir(w.documents()).filePath("lletra grossa.rtf");
        const QByteArray paragraph =
            "\\pard\\fs144 La Laia llegeix un conte de por a la seva germana petita.\\par\r\n";
        QVERIFY(writeFileBytes(path, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" +
                                         paragraph.repeated(paragraphs) + "}"));
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        // The reader's bound knows the shorter one fits: it is not on trial.
        QCOMPARE(w.f->RichTextBox1->onTrial(), !opens);
        w.type("ab");
        if (toTheEnd) QTest::keyClick(w.text(), Qt::Key_End, Qt::ControlModifier);
        w.type("cd");
        if (w.f->RichTextBox1->onTrial()) {
            QVERIFY(!w.text()->document()->isModified());
            QVERIFY(w.text()->toPlainText().startsWith("La Laia"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w.f->RichTextBox1->layingOut(), 5 * 60 * 1000);
        QVERIFY(w.text()->document()->documentLayout()->documentSize().height() <= rtf::MaxShownHeight);
        if (opens) {
            QVERIFY(w.t.dialogs.messages.isEmpty());
            QCOMPARE(w.text()->document()->blockCount(), paragraphs);
            QVERIFY(w.f->closeQuestion().contains("lletra grossa.rtf"));
            const QString shown = w.text()->toPlainText();
            if (toTheEnd) {
                QVERIFY(shown.startsWith("abLa Laia"));
                QVERIFY(shown.endsWith("petita.cd"));
            } else {
                QVERIFY(shown.startsWith("abcdLa Laia"));
            }
            QVERIFY(w.text()->document()->isModified());
            return;
        }
        QCOMPARE(w.t.dialogs.messages, QStringList{"El document té massa línies per mostrar-lo."});
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("el meu text"));
        QVERIFY(!w.text()->document()->isModified());
        QVERIFY(w.f->closeQuestion().contains("conte.rtf")); // a save goes where it came from
        // The box takes keys again.
        w.type("x");
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("xel meu text"));
    }

    // The opening reckons on its thread whether the document fits at the box's width: one known to
    // fit is not on trial, one not known is refused with its message. Keys typed while either is
    // still laid out wait under the busy cursor: typed into a document known to fit at once, they
    // left Qt's layout ended short of its end, the last paragraphs never laid out.
    void keysWaitForTheLayout_data() {
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("known");
        QTest::newRow("known to fit") << 10000 << true;
        QTest::newRow("not known, refused") << 33333 << false;
    }
    void keysWaitForTheLayout() {
        QFETCH(int, paragraphs);
        QFETCH(bool, known);
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        const QString path = bigPrintFile(w, paragraphs);
        QVERIFY(!path.isEmpty());
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QVERIFY(box->layingOut());
        QCOMPARE(box->onTrial(), !known);
        QCOMPARE(box->viewport()->cursor().shape(), Qt::IBeamCursor);
        w.type("ab");
        QVERIFY(w.text()->toPlainText().startsWith("La Laia"));
        QCOMPARE(box->viewport()->cursor().shape(), Qt::BusyCursor);
        if (known) {
            QTRY_VERIFY_WITH_TIMEOUT(!box->layingOut(), 5 * 60 * 1000);
            QVERIFY(w.text()->toPlainText().startsWith("abLa Laia"));
            QCOMPARE(box->viewport()->cursor().shape(), Qt::IBeamCursor);
            QVERIFY(w.t.dialogs.messages.isEmpty());
            // Laid out to its end: the scroll bar reaches the last paragraph.
            QTextDocument* const doc = w.text()->document();
            QVERIFY(doc->lastBlock().layout()->lineCount() > 0);
            QVERIFY(doc->documentLayout()->blockBoundingRect(doc->lastBlock()).bottom() > 0);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!box->layingOut(), 5 * 60 * 1000);
        QCOMPARE(w.t.dialogs.messages, QStringList{"El document té massa línies per mostrar-lo."});
        QVERIFY(w.text()->document()->isEmpty());
        QCOMPARE(box->viewport()->cursor().shape(), Qt::IBeamCursor);
    }

    // The word that a document fits holds only at the width it was given for: a box resized while
    // the reader worked puts the document on trial.
    void aWordThatADocumentFitsIsCheckedStill() {
        RichTextBox box;
        QVERIFY(shownBox(box));
        box.setPlainText(QStringLiteral("el meu text"));
        const auto bigPrint = [&box](int paragraphs) {
            auto doc = std::make_unique<QTextDocument>();
            QFont big = box.document()->defaultFont();
            big.setPointSize(72);
            doc->setDefaultFont(big);
            doc->setDocumentMargin(box.document()->documentMargin());
            doc->setPlainText(QStringLiteral("La Laia llegeix un conte de por a la seva germana. Fa por!\n")
                                  .repeated(paragraphs));
            return doc;
        };
        const qreal width = box.viewport()->width();
        box.showDocument(bigPrint(5000), width + 1);
        QVERIFY(box.onTrial());
        QTRY_VERIFY(!box.layingOut());
        box.showDocument(bigPrint(10), width);
        QVERIFY(!box.onTrial());
        QTRY_VERIFY(!box.layingOut());
    }

    // A document refused once laid out gives back the one before where the user was in it: the
    // caret, the selection and the view (before, it came back at the top). Keys typed as it comes
    // back go in there.
    void theDocumentBeforeComesBackWhereItWas() {
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        QDir().mkpath(w.documents());
        const QString before = QDir(w.documents()).filePath("conte.rtf");
        QVERIFY(writeFileBytes(before, manyParagraphs(3000)));
        w.t.dialogs.answerOpen(before);
        w.click(w.f->Label22);
        QTRY_VERIFY(!box->layingOut());
        const QTextBlock middle = w.text()->document()->findBlockByNumber(2000);
        w.select(middle.position() + 3, middle.position() + 10);
        w.text()->ensureCursorVisible();
        QScrollBar* const bar = w.text()->verticalScrollBar();
        bar->setValue(bar->value() + 100); // the caret still in view
        const int scrolled = bar->value();
        QVERIFY(scrolled > 1000);

        const QString path = bigPrintFile(w, 33333);
        QVERIFY(!path.isEmpty());
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QSignalSpy refused(box, &RichTextBox::documentRefused);
        QVERIFY(refused.wait(5 * 60 * 1000));
        w.type("z");
        QTRY_VERIFY_WITH_TIMEOUT(!box->layingOut(), 5 * 60 * 1000);
        QVERIFY(w.text()->toPlainText().startsWith("la paraula 0 escola"));
        QCOMPARE(w.text()->textCursor().position(), middle.position() + 4);
        QCOMPARE(w.text()->document()->findBlock(middle.position()).text(), "la z 2000 escola");
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(box->viewport()->cursor().shape(), Qt::IBeamCursor);
    }

    // A document laid out near the height Qt's text area can lay out, in a box then made narrower,
    // which would lay it out past that height (before, Qt's own steps did, and the window never
    // answered again): the box lays it out again in its steps and keeps it at the last width it
    // fitted, the same document, until the box is wide enough again.
    void aNarrowerBoxKeepsTheDocumentWithinTheHeight() {
        RichTextBox box;
        QVERIFY(shownBox(box));
        // Each paragraph two lines in the wide box and about six in the narrow one, with a space
        // below it: about 7 million pixels wide, past 9 million narrow.
        auto doc = std::make_unique<QTextDocument>();
        QFont big = box.document()->defaultFont();
        big.setPointSize(72);
        doc->setDefaultFont(big);
        doc->setDocumentMargin(box.document()->documentMargin());
        const QString text = QStringLiteral("La Laia llegeix un conte de por.");
        QTextDocument one;
        one.setDefaultFont(big);
        one.setDocumentMargin(0);
        one.setPlainText(text);
        one.setTextWidth(box.viewport()->width() - 2 * doc->documentMargin());
        const qreal line = one.size().height() / one.begin().layout()->lineCount();
        QTextBlockFormat spaced;
        spaced.setBottomMargin(8 * line);
        const int paragraphs = int(7'000'000 / (one.size().height() + 8 * line));
        QTextCursor c(doc.get());
        c.setBlockFormat(spaced);
        for (int i = 0; i < paragraphs; ++i) {
            if (i > 0) c.insertBlock(spaced);
            c.insertText(text);
        }
        QTextDocument* const shown = doc.get();
        QSignalSpy refused(&box, &RichTextBox::documentRefused);
        box.showDocument(std::move(doc));
        const auto laidOut = [&] { return !box.layingOut() && shown->lastBlock().layout()->lineCount() > 0; };
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(), 5 * 60 * 1000);
        const qreal wide = shown->documentLayout()->documentSize().height();
        QVERIFY2(wide > 6'000'000 && wide <= rtf::MaxShownHeight, qPrintable(QString::number(wide)));
        const qreal wideWidth = shown->pageSize().width();

        box.resize(300, 600);
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(), 5 * 60 * 1000);
        QCOMPARE(box.document(), shown);
        QVERIFY(refused.isEmpty());
        QCOMPARE(shown->blockCount(), paragraphs);
        QCOMPARE(shown->pageSize().width(), wideWidth);
        QCOMPARE(shown->documentLayout()->documentSize().height(), wide);
        // Typing goes on, and wide enough again the box wraps it to its own width.
        QTest::keyClick(&box, Qt::Key_X);
        QVERIFY(shown->toPlainText().startsWith("xLa Laia"));
        box.resize(1000, 600);
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(), 5 * 60 * 1000);
        QCOMPARE(box.lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(shown->pageSize().width(), qreal(box.viewport()->width()));
        QVERIFY(shown->documentLayout()->documentSize().height() <= wide);
    }

    // While a document opens, the window takes no input but the panel's: a second opening, a
    // key or a click wait for nothing and are dropped; once it is shown the window works again.
    void theWindowWaitsForTheOpening() {
        Window w;
        w.text()->setPlainText("res");
        w.text()->document()->setModified(false); // nothing to ask about
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("llarg.rtf");
        QVERIFY(writeFileBytes(path, manyParagraphs(100)));
        ReaderHold hold;
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label7); // all selected: a key would replace it
        QTest::mouseClick(w.f->Label22, Qt::LeftButton);
        QVERIFY(hold.reached());
        const int requests = w.t.dialogs.openRequests.size();
        QTest::mouseClick(w.f->Label22, Qt::LeftButton);
        QTest::keyClick(w.text(), Qt::Key_O, Qt::ControlModifier);
        w.f->Label22_Click();
        QTest::keyClick(w.text(), Qt::Key_X);
        QTest::mouseClick(w.f->Label12, Qt::LeftButton); // delete
        QCOMPARE(w.t.dialogs.openRequests.size(), requests);
        QCOMPARE(w.text()->toPlainText(), QString("res"));
        QVERIFY(w.f->openingDocument());

        QSignalSpy ended(w.f, &Form18::documentOpeningEnded);
        hold.release();
        QVERIFY(ended.wait(5 * 60 * 1000));
        QCOMPARE(ended.size(), 1);
        QVERIFY(w.text()->toPlainText().startsWith("la paraula 0 escola\nla paraula 1 escola"));
        QVERIFY(w.t.dialogs.messages.isEmpty());
        w.text()->moveCursor(QTextCursor::Start);
        w.type("x");
        QVERIFY(w.text()->toPlainText().startsWith("xla paraula 0"));
    }

    // The window closed while the reader works, or the program ended by a signal meanwhile: the
    // document shown is what is kept, and nothing is left running or freed twice.
    void endingDuringAnOpening_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("window closed") << "close";
        QTest::newRow("ending signal") << "signal";
    }
    void endingDuringAnOpening() {
        QFETCH(QString, how);
        auto w = std::make_unique<Window>();
        changedDocumentShown(*w);
        const QString other = QDir(w->documents()).filePath("altre.rtf");
        QVERIFY(writeFileBytes(other, manyParagraphs(3000)));
        QTemporaryDir keptDir; // outlives the window's own folders
        const QString kept = keptDir.path();
        {
            ReaderHold hold;
            w->t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
            w->t.dialogs.answerOpen(other);
            QTest::mouseClick(w->f->Label22, Qt::LeftButton);
            QVERIFY(hold.reached());
            if (how == "close") {
                w->t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
                QVERIFY(w->f->close());
                QVERIFY(!w->t.forms().isLoaded("Form18"));
            } else {
                QVERIFY(w->f->keepUnsavedWork(kept));
            }
        } // the reader let go: the window, closed or not, goes while it may still read
        QPointer<Form18> form = w->f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form.isNull(), how == "close");
        w.reset();
        if (how == "signal") {
            QTextDocument saved;
            QVERIFY(rtf::load(QDir(kept).filePath("document.rtf"), saved));
            QCOMPARE(saved.toPlainText(), QString("Hi havia una vegadax"));
        }
    }
#endif
};

QTEST_MAIN(TestDocumentOpening)
#include "tst_documentopening.moc"
