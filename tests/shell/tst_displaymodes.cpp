// Display-mode texts, the target search, the two dialogs and the main window's reload.
#include "core/sharedstate.h"
#include "shell/displaymodedialogs.h"
#include "shell/displaymodetext.h"
#include "shell/mainwindow.h"
#include "testservices.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {
// Builds a DisplayMode from width, height, bit depth and refresh rate. The last field is derived
// only from size and rate, so the bit depth does not change it: mode(1024, 768, 32, 60) gives
// 1024*100000 + 768*100 + 60 = 102476860, and the 16-bit mode of the same size and rate gets the
// same value.
DisplayMode mode(int w, int h, int bits, int hz = 60) {
    return DisplayMode{w, h, bits, hz, static_cast<unsigned long>(w * 100000 + h * 100 + hz)};
}

// Stands for the speech window: an open window that the reload must leave alone.
class speechstandin : public Form {
    Q_OBJECT
public:
    using Form::Form;
};
} // namespace

// Each test builds its own TestServices. The window, state and display-mode backend it gets are
// therefore fresh and scripted per test or per data row.
class TestDisplayModes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The 32 and 16 bit depths get named colour texts. Other depths show 2 to the power of bits as
    // a count grouped by the locale's separator: 24 bits gives 16777216, written 16,777,216 for
    // en_US and 16.777.216 for ca_ES. Counts under 1000, such as 256 and 16, have no separator.
    void modeText_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("32") << 32 << "en_US"
                            << "1024 x 768, True Color (32 Bit)";
        QTest::newRow("16") << 16 << "en_US"
                            << "1024 x 768, High Color (16 Bit)";
        QTest::newRow("8") << 8 << "en_US"
                           << "1024 x 768, 256 ssss";
        QTest::newRow("4") << 4 << "en_US"
                           << "1024 x 768, 16 ssss";
        QTest::newRow("24, English grouping") << 24 << "en_US"
                                              << "1024 x 768, 16,777,216 ssss";
        QTest::newRow("24, Catalan grouping") << 24 << "ca_ES"
                                              << "1024 x 768, 16.777.216 ssss";
        QTest::newRow("15") << 15 << "en_US"
                            << "1024 x 768, 32,768 ssss";
    }
    void modeText() {
        QFETCH(int, bits);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // Every row uses 1024 x 768, so only the depth and the locale change the part after the
        // comma.
        QCOMPARE(displayModeText(mode(1024, 768, bits), QLocale(locale)), text);
    }

    // The dialog targets are checked as exact strings because the search matches them literally.
    void targetTextsAreExact() {
        TestServices t;
        auto& big = t.forms().get<resolucion2>();
        QCOMPARE(big.targetText(), QString("1024 x 768, True Color (32 Bit)"));
        // 31 characters is also the length the search cuts each listed text to, so the big target
        // is compared in full.
        QCOMPARE(big.targetText().size(), 31);
        QCOMPARE(big.targetSize(), QSize(1024, 768));
        auto& small = t.forms().get<resolucion>();
        QCOMPARE(small.targetText(), QString("800 x 600, True Color (32 Bit)"));
        QCOMPARE(small.targetSize(), QSize(800, 600));
        // The smaller dialog keeps its design caption.
        QCOMPARE(small.windowTitle(), QString("Form1"));
    }

    // lastMatchingMode cuts each text to its first 31 characters and compares that
    // case-insensitively with the whole target. It returns the index of the last equal text, or
    // -1.
    void lastMatch_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("found");
        const QString big = "1024 x 768, True Color (32 Bit)";
        QTest::newRow("none") << QStringList{"800 x 600, 256 ssss"} << big << -1;
        // An empty list gives -1, the same as no match.
        QTest::newRow("empty list") << QStringList{} << big << -1;
        // The big text sits at indices 0 and 2, so the later index, 2, is returned.
        QTest::newRow("duplicates: the last wins")
            << QStringList{big, "800 x 600, True Color (32 Bit)", big, "1024 x 768, High Color (16 Bit)"}
            << big << 2;
        QTest::newRow("case ignored") << QStringList{"1024 X 768, TRUE COLOR (32 BIT)"} << big << 0;
        // The trailing " 75 Hz" falls beyond the 31-character cut, so the text still equals the
        // target.
        QTest::newRow("only the first 31 characters") << QStringList{big + " 75 Hz"} << big << 0;
        // The target has 30 characters. The second text has 31, keeps its "!" after the cut and
        // differs from the target, so index 0 wins even though it is not last.
        QTest::newRow("shorter target compares whole text")
            << QStringList{"800 x 600, True Color (32 Bit)", "800 x 600, True Color (32 Bit)!"}
            << "800 x 600, True Color (32 Bit)" << 0;
        // A text shorter than the target cannot be equal to it.
        QTest::newRow("prefix is not enough") << QStringList{"1024 x 768, True Color (32"} << big << -1;
    }
    void lastMatch() {
        QFETCH(QStringList, texts);
        QFETCH(QString, target);
        QFETCH(int, found);
        QCOMPARE(lastMatchingMode(texts, target), found);
    }

    // Six scripted modes are listed in order. The texts carry no refresh rate, so rows 1 (60 Hz)
    // and 4 (75 Hz) read alike. The last-match rule selects row 4 and applies its 75 Hz mode. The
    // screen size differs from the 1024 x 768 target, so the switch goes ahead.
    void dialogListsModesAndAppliesLastMatch() {
        TestServices t;
        t.displayModes.scripted = {mode(1280, 1024, 32), mode(1024, 768, 32, 60), mode(800, 600, 32),
                                   mode(1024, 768, 16),  mode(1024, 768, 32, 75), mode(640, 480, 8)};
        t.displayModes.screen = QSize(1280, 1024);
        auto& d = t.forms().get<resolucion2>();
        QCOMPARE(d.List1->count(), 6);
        QCOMPARE(d.List1->item(0)->text(), QString("1280 x 1024, True Color (32 Bit)"));
        QCOMPARE(d.List1->item(3)->text(), QString("1024 x 768, High Color (16 Bit)"));
        QCOMPARE(d.List1->item(5)->text(), QString("640 x 480, 256 ssss"));
        QCOMPARE(d.List1->currentRow(), 4);
        // After a switch the label keeps its design text. The nothingSwitched test shows it
        // changing only when the screen is already at the target size.
        QCOMPARE(d.Label1->text(), QString("Label1"));
        QCOMPARE(t.displayModes.applied, QList<DisplayMode>{mode(1024, 768, 32, 75)});
    }

    // Two ways to end with nothing applied. In the first the screen already matches, and the label
    // shows "eti". In the second no listed text matches, and the label is left as designed.
    void nothingSwitched_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("label");
        QTest::newRow("already 800 x 600") << QSize(800, 600) << "eti";
        QTest::newRow("no mode matches") << QSize(1024, 768) << "Label1";
    }
    void nothingSwitched() {
        QFETCH(QSize, screen);
        QFETCH(QString, label);
        TestServices t;
        // Only a 16-bit 800 x 600: the size alone decides "already there"; the text finds nothing.
        t.displayModes.scripted = {mode(1024, 768, 32), mode(800, 600, 16)};
        t.displayModes.screen = screen;
        auto& d = t.forms().get<resolucion>();
        QCOMPARE(d.Label1->text(), label);
        QVERIFY(t.displayModes.applied.isEmpty());
    }

    // Here createDisplayModes gives the real backend, not the scripted one. The test expects it to
    // list no modes, to refuse to apply one, and to report the primary screen's size as the
    // current size.
    void offscreenPlatformHasNoModes() {
        const auto modes = createDisplayModes();
        QVERIFY(modes->modes().isEmpty());
        QVERIFY(!modes->apply(mode(1024, 768, 32)));
        QCOMPARE(modes->currentSize(), QGuiApplication::primaryScreen()->size());
    }

    // An empty scripted list leaves the list empty and applies nothing, and the dialog still
    // loads.
    void noModesAnywhere() {
        TestServices t;
        t.displayModes.scripted.clear();
        auto& d = t.forms().get<resolucion2>();
        QCOMPARE(d.List1->count(), 0);
        QVERIFY(t.displayModes.applied.isEmpty());
    }

    // switches is the expected number of applied modes. The -1 row also leaves 800 x 600 out of
    // the script, so no text matches. It still expects nothing applied, through the max with 0
    // below.
    void mainWindowReloadsWithStartState_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("switches");
        QTest::newRow("800 x 600") << "resolucion" << QSize(1024, 768) << 1;
        QTest::newRow("1024 x 768") << "resolucion2" << QSize(800, 600) << 1;
        QTest::newRow("already 1024 x 768") << "resolucion2" << QSize(1024, 768) << 0;
        QTest::newRow("no mode matches") << "resolucion" << QSize(1280, 1024) << -1;
    }
    void mainWindowReloadsWithStartState() {
        QFETCH(QString, dialog);
        QFETCH(QSize, screen);
        QFETCH(int, switches);
        TestServices t;
        t.displayModes.scripted = {mode(1024, 768, 32), mode(1280, 1024, 32)};
        // The 800 x 600 mode is scripted only for rows that expect a match.
        if (switches >= 0) t.displayModes.scripted << mode(800, 600, 32);
        t.displayModes.screen = screen;
        // The QPointer becomes null once the old window is deleted, which is checked after
        // deferred deletes run.
        QPointer<form1> old = &t.forms().show<form1>();
        // A second open window that must survive the reload untouched.
        auto& speech = t.forms().show<speechstandin>();
        // Position, state and clipboard capture are changed first, so the reload can be seen to
        // reset each of them.
        old->move(40, 30);
        t.state().setActivityCode(103);
        t.state().setSpeechFlag(1);
        old->ACSI->trigger();
        QVERIFY(old->clipboardCaptureOn());

        (dialog == "resolucion" ? old->POL1 : old->POL2)->trigger();

        // The number of applied modes follows the row, whichever of the two menu actions was
        // triggered.
        QCOMPARE(t.displayModes.applied.size(), std::max(switches, 0));
        QVERIFY(!t.forms().isLoaded(dialog));
        QVERIFY(old->isHidden());
        // The old window goes away through deferred deletion, so posted deletes are flushed before
        // the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // In every row, even when nothing switched, a new form1 replaces the old one. It sits at
        // 0,0 with ActivityCode 0, the speech flag "0", capture off, ACNO checked and Timer1
        // stopped.
        form1* fresh = t.forms().loaded<form1>();
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->pos(), QPoint(0, 0));
        QCOMPARE(t.state().ActivityCode(), 0);
        QCOMPARE(t.state().speechFlagText(), QString("0"));
        QCOMPARE(fresh->Label6->text(), QString("0"));
        QVERIFY(!fresh->clipboardCaptureOn());
        QVERIFY(fresh->ACNO->isChecked());
        QVERIFY(!fresh->Timer1->isActive());
        // The reload touches only the main window: the other window stays loaded and visible.
        QVERIFY(t.forms().isLoaded("speechstandin"));
        QVERIFY(speech.isVisible());
    }
};

QTEST_MAIN(TestDisplayModes)
#include "tst_displaymodes.moc"
