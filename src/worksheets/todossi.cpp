#include "worksheets/todossi.h"
#include "core/busycursor.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/numericvalue.h"
#include "core/sharedstate.h"
#include "core/unprintedpages.h"
#include "core/userinput.h"
#include "platform/dialogs.h"
#include "worksheets/counttyping.h"
#include "worksheets/exercisekinds.h"
#include "worksheets/sheetrun.h"
#include "worksheets/windowskeys.h"
#include "worksheets/worksheetgrid.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
#include <algorithm>

namespace {
const QColor Background(192, 192, 192);
constexpr int GridRows = 54;
constexpr int FirstCountRow = 3;
constexpr int LastCountRow = 53;

QFont fontOf(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// While a run prints, the windows keep painting but drop every click and key; a box opened
// during the run takes them.
class InputBlocker : public QObject {
public:
    InputBlocker() { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // A box opened meanwhile (another window's question on closing) must still be answered.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            if (target->isWidgetType() && static_cast<QWidget*>(target)->window() == modal) return false;
            if (target->isWindowType() && target == modal->windowHandle()) return false;
        }
        return isUserInput(event->type());
    }
};

} // namespace

todossi::todossi(Services& services) : MainForm(services), printer_(services.printing) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    setGround(client, Background);

    IMOSS = menuBarItem(this, "IMOSS", QStringLiteral("IMPRIMIR"));
    SSSS = menuBarItem(this, "SSSS", QStringLiteral("CONFIGURAR IMPRESSORA"));
    SSS = menuBarItem(this, "SSS", QStringLiteral("NETEJAR"));

    Frame1 = control<QFrame>(client, "Frame1", 0, 0, 7980, 5895);
    Grid1 = control<WorksheetGrid>(Frame1, "Grid1", 45, 180, 5235, 5325);
    keepScrollBarPictures(Grid1); // its tall bar took most of the window's paint
    Label2[0] = control<QLabel>(Frame1, "Label2_0", 5400, 4455, 1200, 255);
    Text2 = control<QLineEdit>(Frame1, "Text2", 5400, 4680, 2145, 285);
    Label2[1] = control<QLabel>(Frame1, "Label2_1", 5445, 5085, 990, 255);
    Text3 = control<QLineEdit>(Frame1, "Text3", 5400, 5355, 2190, 285);
    List2 = control<QListWidget>(client, "List2", 5355, 180, 2295, 3660);
    keepScrollBarPictures(List2);
    Text1 = control<QLineEdit>(client, "Text1", 5355, 3870, 1935, 480);

    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    List2->setFont(fontOf(QStringLiteral("MS Sans Serif"), 9.75));
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    Text1->setFont(fontOf(QStringLiteral("Arial"), 15.75));
    Text1->setText(QStringLiteral("abcdABCD"));
    Label2[0]->setFont(fontOf(QStringLiteral("Courier New"), 12));
    Label2[0]->setText(QStringLiteral("alumne:"));
    Label2[1]->setFont(fontOf(QStringLiteral("Courier New"), 12));
    Label2[1]->setText(QStringLiteral("Escola:"));
    Text2->setFont(fontOf(QStringLiteral("MS Sans Serif"), 8.25, true));
    Text3->setFont(fontOf(QStringLiteral("MS Sans Serif"), 8.25, true));

    connect(IMOSS, &QAction::triggered, this, &todossi::IMOSS_Click);
    connect(SSSS, &QAction::triggered, this, &todossi::SSSS_Click);
    connect(SSS, &QAction::triggered, this, &todossi::SSS_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &todossi::List2_Click);
    connect(Grid1, &WorksheetGrid::KeyDown, this, &todossi::gridKeyPressed);
}

void todossi::Form_Load() {
    // The font list; the last font named exactly "Arial" is chosen, else the second one.
    int chosen = 1;
    const int fonts = printer_.fontCount();
    for (int i = 0; i < fonts; ++i) {
        List2->addItem(printer_.font(i));
        if (List2->item(i)->text() == QLatin1String("Arial")) chosen = i;
    }
    // With fewer than two fonts the only one is chosen, or none.
    chosen = std::min(chosen, fonts - 1);
    if (chosen >= 0) List2->setCurrentRow(chosen);

    Grid1->setColumnCount(2);
    Grid1->setRows(GridRows);
    Grid1->setColWidthTwips(0, 700);
    Grid1->setColWidthTwips(1, 4300);
    Grid1->setHeaderText(0, QStringLiteral("Nº còpies"));
    Grid1->setHeaderText(1, QStringLiteral("Clau"));
    Grid1->setRow(1);
    Grid1->setCol(1);
    Grid1->setText(QStringLiteral("Estructuras"));
    Grid1->setRow(2);
    Grid1->setCol(0);
    Grid1->setText(QString(30, QLatin1Char('*')));
    Grid1->setCol(1);
    Grid1->setText(QString(50, QLatin1Char('*')));
    for (const ExerciseKind& kind : exerciseKindTable()) {
        Grid1->setRow(kind.row);
        Grid1->setCol(1);
        Grid1->setText(kind.captionText());
    }
}

void todossi::Form_Unload(bool& cancel) {
    // A run in progress finishes first.
    if (printing_) {
        cancel = true;
        return;
    }
    services.state.clearActivityCode();
}

void todossi::List2_Click() {
    const QListWidgetItem* item = List2->currentItem();
    if (!item) return;
    QFont sample = Text1->font();
    sample.setFamily(item->text());
    Text1->setFont(sample);
    QFont grid = Grid1->font();
    grid.setFamily(item->text());
    Grid1->setFont(grid);
}

void todossi::SSSS_Click() {}

void todossi::SSS_Click() {
    Grid1->setCol(0);
    for (int row = FirstCountRow; row <= LastCountRow; ++row) {
        Grid1->setRow(row);
        Grid1->setText(QStringLiteral("0"));
    }
    Grid1->setRow(1);
    Grid1->setCol(0);
    services.forms.show(QStringLiteral("form1"));
}

void todossi::Grid1_KeyDown(int& keyCode) {
    // The scroll row is the row at the top of the grid, however the grid got there (End and Home,
    // the scroll bar, the wheel, the arrows), numbered from 11: the rule drops every key while
    // the scroll row is 2, and a grid scrolled by one row must not lock the counts.
    constexpr int TopRowOffset = 10;
    const int lastTop = std::max(Grid1->lastTopRow(), 1);
    const CountKey key{Grid1->Row(), Grid1->Col(), Grid1->Text(), Label1, Grid1->TopRow() + TopRowOffset,
                       keyCode};
    const CountKey typed = countKeyDown(key, ScrollRange{1 + TopRowOffset, lastTop + TopRowOffset});
    if (typed.text != key.text) Grid1->setText(typed.text);
    Label1 = typed.typingState;
    if (typed.scrollRow != key.scrollRow) Grid1->setTopRow(typed.scrollRow - TopRowOffset);
    keyCode = typed.keyCode;
}

void todossi::gridKeyPressed(QKeyEvent* event, bool& handled) {
    const int code = windowsKeyCode(*event);
    handled = true;
    if (code == 0) return;
    int keyCode = code;
    Grid1_KeyDown(keyCode);
    // The grid moves on the arrows, Tab and the Page keys, unless the handler changed the key.
    constexpr int Moves[] = {9, 33, 34, 37, 38, 39, 40};
    handled = keyCode != code || std::find(std::begin(Moves), std::end(Moves), code) == std::end(Moves);
}

void todossi::IMOSS_Click() {
    if (printing_) return;
    if (!services.dialogs.okCancel(this, QStringLiteral("Imprimir"), QStringLiteral("Operacions"))) return;
    printRun();
}

void todossi::printRun() {
    // A slip of the keyboard must not hold the window for hours: a count past the largest stops
    // the run before any sheet is printed, not halfway through it.
    for (const ExerciseKind& kind : exerciseKindTable()) {
        if (numericValue(Grid1->cellText(kind.row, 0)) > LargestSheetCount) {
            showError(services, this);
            return;
        }
    }
    printing_ = true;
    // The run's sheets go into one PDF, for the user to print elsewhere, when there is no
    // printer or the printer refuses them.
    printKeepingUnprinted(services, this, QStringLiteral("Operacions"), [this](Printing& run) {
        Printer out(run);
        bool failed = false;
        {
            const BusyCursor busy;
            const InputBlocker blocker;
            for (const ExerciseKind& kind : exerciseKindTable()) {
                Grid1->setCol(0);
                Grid1->setRow(kind.row);
                const double count = numericValue(Grid1->Text());
                if (!(count > 0)) continue;
                if (kind.sizeCode != 0) Label3 = QString::number(kind.sizeCode);
                for (int i = 1; i <= count && !failed; ++i) {
                    QCoreApplication::processEvents();
                    const QListWidgetItem* font = List2->currentItem();
                    failed =
                        !printRunSheet(out, services.random, QLatin1String(kind.generator),
                                       numericValue(Label3), font ? font->text() : QString(), Text3->text());
                }
                if (failed) break;
            }
        }
        printing_ = false;
        return !failed;
    });
}
