/*
 * Runs the effects window. A picture, chosen from a folder list or pasted from the clipboard, is
 * fitted to the screen in the display box, then tinted by one of nine filters or covered by a
 * mosaic layer. Picture3 holds the picture at its whole size, and fitHeldPicture shrinks that size
 * to the screen and redraws the display. Filters come from a fixed table in menu order. Every
 * hand-on builds its snapshot through capture: the display is the source and Picture3 is the
 * scratch.
 */
#include "pictures/pictureeffects.h"
#include "core/busycursor.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/jpegsave.h"
#include "core/mouseevents.h"
#include "core/services.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "picturekit/handoff.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/tint.h"
#include "pictures/log.h"
#include "pictures/mosaic.h"
#include "pictures/picturesart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {
// Kept in menu order, so a Filter_Click index is a row here: name becomes the action's object
// name, caption its menu text, mode is cast to TintMode and paletteIndex goes to showTint with it.
constexpr std::array<EffectFilter, EffectFilterCount> Filters{{
    {"SSS", "[VIO]", 14, 5},
    {"DDDDFFF", "[VER]", 14, 9},
    {"fffgg", "[BLA]", 14, 11},
    {"ERRRF", "[BLF]", 8, 12},
    {"XX", "[CVER]", 14, 10},
    {"SSX", "(BLA)", 6, 7},
    {"AAWE", "(GRO)", 14, 6},
    {"RRRT", "(VERD)", 5, 14},
    {"ASSEW", "(VERM)", 14, 4},
}};
} // namespace

const EffectFilter& effectFilter(int index) {
    // An index out of range takes the nearest end: -1 gives the first filter, 12 the ninth.
    return Filters[size_t(std::clamp(index, 0, EffectFilterCount - 1))];
}

ScreenLayer::ScreenLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden, and lets clicks reach the display below, until a mosaic is shown.
    hide();
}

void ScreenLayer::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ScreenLayer::paintEvent(QPaintEvent*) {
    // A cleared layer paints nothing even while shown.
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

Form10::Form10(Services& services) : MainForm(services), screen(pictureScreenTwips()) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    setGround(client, QColor(224, 224, 224));

    // Twenty items in a bar of fixed width: narrow padding keeps "PUNTS" and "DESAR A:" in view.
    menuBar()->setStyleSheet(QStringLiteral(
        "QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 2px; background: transparent; }"
        " QMenuBar::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    SSSS = menuBarItem(this, "SSSS", QStringLiteral("ARXIUS"));
    WWW = menuBar()->addMenu(QStringLiteral("GRAFICS/FOTOS"));
    WWW->setObjectName(QStringLiteral("WWW"));
    lista = addPictureFilesMenu(WWW);
    AAAAAA = menuBarItem(this, "AAAAAA", QStringLiteral("SENSE EFECTE"));
    FFF = menuBarItem(this, "FFF", QStringLiteral(" "));
    for (int i = 0; i < EffectFilterCount; ++i) {
        // The "  " spacer goes in before the sixth filter, splitting the filters into a group of
        // five and a group of four.
        if (i == 5) DDD = menuBarItem(this, "DDD", QStringLiteral("  "));
        filters[size_t(i)] =
            menuBarItem(this, Filters[size_t(i)].name, QString::fromLatin1(Filters[size_t(i)].caption));
    }
    DDSDSDSDS = menuBarItem(this, "DDSDSDSDS", QStringLiteral("   "));
    DDDD = menuBarItem(this, "DDDD", QStringLiteral("DIF"));
    FFFF = menuBarItem(this, "FFFF", QStringLiteral("VIDRE"));
    WWWWWW = menuBarItem(this, "WWWWWW", QStringLiteral("PUNTS"));
    FFFFFS = menuBarItem(this, "FFFFFS", QStringLiteral("   "));
    XXXCC = menuBar()->addMenu(QStringLiteral("DESAR A:"));
    XXXCC->setObjectName(QStringLiteral("XXXCC"));
    // Items of the DESAR A: menu get object names the same way as the menu bar items.
    auto item = [this](const char* name, const QString& text) {
        QAction* a = XXXCC->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    tempo = item("tempo", QStringLiteral("c:\\TEMPORAL"));
    posrata = item("posrata", QStringLiteral("Al portapapers"));
    papap = item("papap", QStringLiteral("Al Paint"));
    psps = item("psps", QStringLiteral("Al Word"));
    psos = item("psos", QStringLiteral("A L'Open_Oficce"));

    Picture4 = control<PictureBox>(client, "Picture4", 0, 0, DisplayWidthTwips, DisplayHeightTwips);
    // Reaches well past the display's 12100 by 9080 twips; as the display's child it shows only
    // within the display.
    Shape6 = control<ColourTintOverlay>(Picture4, "Shape6", 0, 0, 28275, 21135);
    // Made with no geometry: WWWWWW_Click sizes it to each mosaic.
    cells = control<ScreenLayer>(Picture4, "cells");
    Picture3 = control<PictureBox>(client, "Picture3", 5535, 2385, 14295, 8595);
    Picture3->hide();
    Picture3->setAutoSize(true);
    File1 = pictureFileList(services, client, "File1", 0, 0, 1200, 1200);
    File1->hide();

    Picture4->setBackColor(Qt::white);
    Picture4->setPicture(drawEffectsSample());

    connect(SSSS, &QAction::triggered, this, &Form10::SSSS_Click);
    // Each item passes its own index, which is the row of its file in File1.
    for (int i = 0; i < PictureMenuItems; ++i)
        connect(lista[size_t(i)], &QAction::triggered, this, [this, i] { lista_Click(i); });
    connect(AAAAAA, &QAction::triggered, this, &Form10::AAAAAA_Click);
    for (int i = 0; i < EffectFilterCount; ++i)
        connect(filters[size_t(i)], &QAction::triggered, this, [this, i] { Filter_Click(i); });
    connect(WWWWWW, &QAction::triggered, this, &Form10::WWWWWW_Click);
    // Opening the menu runs XXXCC_Click before any item is chosen.
    connect(XXXCC, &QMenu::aboutToShow, this, &Form10::XXXCC_Click);
    connect(tempo, &QAction::triggered, this, &Form10::tempo_Click);
    connect(posrata, &QAction::triggered, this, &Form10::posrata_Click);
    connect(papap, &QAction::triggered, this, &Form10::papap_Click);
    connect(psps, &QAction::triggered, this, &Form10::psps_Click);
    connect(psos, &QAction::triggered, this, &Form10::psos_Click);
    // A click on the display pastes the clipboard's picture.
    connect(new MouseEvents(Picture4), &MouseEvents::Click, this, &Form10::Picture4_Click);
}

void Form10::Form_Load() {
    // The display is centred on the screen, so it may reach past the window's edges.
    const QPointF at = centredOnScreen(screen, QSizeF(DisplayWidthTwips, DisplayHeightTwips));
    Picture4->move(twPoint(at.x(), at.y()));
}

void Form10::Form_Unload(bool&) {
    services.state.clearActivityCode();
}

void Form10::SSSS_Click() {
    choosePictureFilesFolder(services, this, File1, lista, QStringLiteral("dibuixos"));
}

void Form10::lista_Click(int Index) {
    const QSizeF screenSize = screen;
    // With border 0 the shown size is the whole size fitted to 90% of the screen. loadPictureEntry
    // decodes smaller only when both sides exceed it.
    const auto shown = [screenSize](QSize whole) { return shownPictureSize(whole, screenSize, 0); };
    std::optional<HeldPicture> held;
    {
        const BusyCursor busy;
        // An index past the list gives an empty entry rather than nullopt, and holdPicture then
        // clears the holder but keeps its size. Only a file that fails to read gives nullopt.
        held = loadPictureEntry(File1, Index, shown);
    }
    if (!held) {
        qCInfo(lcPictures) << "effects: the picture of item" << Index << "does not load";
        showError(services, this);
        return;
    }
    holdPicture(Picture3, *held, 0);
    // The holder has the picture's whole size, so the display is fitted from that size, not from
    // the decoded one.
    fitHeldPicture(0.9, true);
}

void Form10::Picture4_Click() {
    const std::optional<QImage> picture = clipboardPicture();
    if (!picture) return;
    Picture3->setPicture(*picture);
    // Not centred: a pasted picture keeps the display where it stands.
    fitHeldPicture(0.9, false);
}

void Form10::fitHeldPicture(double limit, bool centre) {
    const QSizeF holder(toTwips(Picture3->width()), toTwips(Picture3->height()));
    // Both sides shrink by 5% per step until both fit. With a screen of 19200 by 14400 twips the
    // limit is 17280 by 12960. A holder of 20000 by 15000 then takes three steps, to about 17148
    // by 12861.
    const FittedSize fitted = fitPictureSize(holder, screen, limit);
    // The mosaic was cut from the previous display, so it goes before the new picture shows.
    removeCells();
    showFittedPicture(Picture4, Picture3->Picture(), fitted.size);
    if (centre) {
        const QPointF at = centredOnScreen(screen, fitted.size);
        Picture4->move(twPoint(at.x(), at.y()));
    }
}

void Form10::removeCells() {
    cells->hide();
    cells->setPicture({});
}

void Form10::AAAAAA_Click() {
    // Hiding a filter repaints the display, which takes the cells away too.
    if (!Shape6->isVisible()) return;
    Shape6->hideTint();
    removeCells();
}

void Form10::Filter_Click(int index) {
    const EffectFilter& f = effectFilter(index);
    // The mosaic is taken away before the tint changes.
    removeCells();
    Shape6->showTint(TintMode(f.mode), f.paletteIndex);
}

void Form10::WWWWWW_Click() {
    const BusyCursor busy;
    const QImage shown = grabSource(Picture4, false);
    const QImage mosaic = mosaicCells(shown);
    if (mosaic.isNull()) return;
    // Laid from the display's top-left at the mosaic's own size. raise puts it above the tint
    // overlay, which was made before it.
    cells->setGeometry(QRect(QPoint(0, 0), mosaic.size()));
    cells->setPicture(mosaic);
    cells->show();
    cells->raise();
}

Snapshot Form10::capture() const {
    Snapshot s;
    s.source = Picture4;
    s.scratch = Picture3;
    // Passes the display as source and Picture3 as scratch, with refreshScratch set to false.
    s.refreshScratch = false;
    return s;
}

void Form10::papap_Click() {
    const BusyCursor busy;
    EditPictureInPaint(services, this, capture());
}

void Form10::psos_Click() {
    const BusyCursor busy;
    OpenPictureInOfficeSuite(services, this, capture());
}

void Form10::psps_Click() {
    const BusyCursor busy;
    ExportPictureToWord(services, this, capture(), OfficeDocument::Orientation::Portrait,
                        WordLayout::Margins40);
}

void Form10::posrata_Click() {
    QImage page;
    {
        const BusyCursor busy;
        // The snapshot goes to the hand-off file and is read back from there. An unreadable or
        // missing file leaves page null.
        if (SnapshotPicture(services, capture())) page = QImage(handOffPicturePath(services));
    }
    if (page.isNull()) {
        showError(services, this);
        return;
    }
    // Set after the busy cursor ends.
    QApplication::clipboard()->setImage(page);
}

void Form10::tempo_Click() {
    QString copy;
    bool copied = false;
    {
        const BusyCursor busy;
        const QImage page = snapshotImage(capture());
        if (!page.isNull()) {
            Picture3->setPicture(page);
            const QString jpeg = services.inScratchFolder(QStringLiteral("dibuix.jpg"));
            const QString folder = QDir(services.programFolder).filePath(QStringLiteral("temporal"));
            // The JPEG is written at quality 100 to the scratch folder first. The temporal folder
            // under the program folder is made if absent.
            if (savejpg(page, jpeg, 100) && QDir().mkpath(folder)) {
                // Up to a thousand random numbers below 10000 are drawn. Existing entries are
                // compared without case, so ESPEC12.JPG also rules out espec12.jpg.
                const std::optional<QString> name =
                    unusedNumberedName(folder, services.random, 10000,
                                       [](int n) { return QStringLiteral("ESPEC%1.JPG").arg(n); });
                // QFile::copy never replaces a file and leaves nothing behind when it fails.
                if (name) {
                    copy = QDir(folder).filePath(*name);
                    copied = QFile::copy(jpeg, copy);
                }
            }
        }
    }
    // Any failing step ends here. When no free name was found, copy is still empty in the log.
    if (!copied) {
        qCInfo(lcPictures) << "effects: no JPEG copy" << copy;
        showError(services, this);
    }
}

// Runs each time the DESAR A: menu is about to show, so each opening makes a numbered JPEG copy as
// tempo does.
void Form10::XXXCC_Click() {
    tempo_Click();
}
