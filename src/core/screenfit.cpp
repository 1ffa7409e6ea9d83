#include "core/screenfit.h"
#include "core/log.h"

#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString FitName = QStringLiteral("screenFit");
constexpr const char* DesignedSize = "designedSize";
constexpr const char* FixedSize = "fixedSize";

bool opensMaximized(const QWidget* window) {
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// The inside the window was designed for: a maximized window needs its minimum, others their size.
QSize designedSize(QWidget* window) {
    window->ensurePolished();
    if (QLayout* layout = window->layout()) layout->activate();
    if (opensMaximized(window)) return window->minimumSizeHint().expandedTo(window->minimumSize());
    if (window->isVisible() || window->testAttribute(Qt::WA_Resized)) return window->size();
    return window->sizeHint().expandedTo(window->minimumSize());
}

// Puts the window's content into a scroll area filling the window: the central widget of a main
// window, or every child control of a plain one (on a page of the designed size, at the same
// places, shown or hidden as before). Nullptr for a plain window laid out by a layout of its own.
QScrollArea* wrap(QWidget* window, QSize designed) {
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main && window->layout()) return nullptr;
    const bool fixed = window->minimumSize() == window->maximumSize() ||
                       (main && main->layout()->sizeConstraint() == QLayout::SetFixedSize);
    auto* area = new QScrollArea(window);
    area->setObjectName(FitName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    if (main) {
        // The fixed size the layout kept goes with it: the window takes the size it is given.
        main->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (QWidget* content = main->takeCentralWidget()) area->setWidget(content);
        main->setCentralWidget(area);
    } else {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("screenFitPage"));
        page->setFixedSize(designed);
        page->setParent(area->viewport());
        const QObjectList children = window->children(); // a copy: the moves change the list
        for (QObject* child : children) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control == area || control->isWindow()) continue;
            const bool hidden = control->isHidden();
            control->setParent(page);
            control->setVisible(!hidden);
        }
        area->setWidget(page);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
    }
    area->setProperty(DesignedSize, designed);
    area->setProperty(FixedSize, fixed);
    if (window->isVisible()) area->show();
    return area;
}
} // namespace

QSize fitWithin(QWidget* window, QSize room) {
    if (!window || !window->isWindow() || room.isEmpty()) return {};
    auto* area = window->findChild<QScrollArea*>(FitName, Qt::FindDirectChildrenOnly);
    const bool maximized = opensMaximized(window);
    const QSize designed = area ? area->property(DesignedSize).toSize() : designedSize(window);
    const QSize now = area ? window->size() : designed;
    if (now.width() <= room.width() && now.height() <= room.height()) return {};
    if (!area) area = wrap(window, designed);
    if (!area) {
        qCWarning(lcCore) << window->objectName() << "is larger than the screen and has a layout";
        return {};
    }
    // A scroll bar for each side that does not fit, which takes room from the other side.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize wanted = designed;
    bool wide = false, tall = false;
    for (int pass = 0; pass < 2; ++pass) {
        if (!wide && wanted.width() > room.width()) {
            wide = true;
            wanted.rheight() += bar;
        }
        if (!tall && wanted.height() > room.height()) {
            tall = true;
            wanted.rwidth() += bar;
        }
    }
    const QSize size = wanted.boundedTo(room);
    qCDebug(lcCore) << window->objectName() << "designed" << designed << "fitted to" << size;
    window->setMinimumSize(QSize(8 * bar, 8 * bar).boundedTo(size));
    if (maximized) {
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return size;
    }
    // A window of a fixed size keeps one: the window manager then frames it as before.
    if (area->property(FixedSize).toBool()) {
        window->setFixedSize(size);
    } else {
        window->setMaximumSize(wanted);
        window->resize(size);
    }
    return size;
}
