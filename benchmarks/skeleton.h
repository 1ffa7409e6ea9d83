/*
 * describeSkeleton walks a window's widget tree depth first and flattens it into a vector of
 * SkeletonControl entries. Each entry names its parent by an index into that same vector. A
 * control is always pushed before its children, so each parent index is smaller than the child's
 * own. buildSkeleton relies on that order: it walks the vector once and finds each parent among
 * the widgets it has already made. The origins vector runs alongside controls and is used only
 * while describing, to turn window coordinates into coordinates relative to the parent control.
 */
#pragma once
// The same job done by Qt alone: a window's controls described once (class, place, text, font,
// picture), then made again from Qt's own classes under a bare top-level widget. Timing the
// skeleton's first paint shows what a window's controls cost in Qt itself, beside what our code
// adds to them.
#include "core/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <memory>
#include <vector>

// Only the fields the kind uses are read back: text for labels, buttons, checks, radios, lines and
// both text edits; items for combos, lists and menu bars; picture for Picture; orientation for
// Bar.
struct SkeletonControl {
    enum class Kind {
        Widget,
        Frame,
        Label,
        Picture,
        Button,
        Check,
        Radio,
        Line,
        Combo,
        List,
        Text,
        Rich,
        Bar,
        Menu
    };
    Kind kind = Kind::Widget;
    int parent = -1; // index of the control it stands on; -1 for the window
    QRect geometry;
    QString text;
    QStringList items; // a list's or combo's entries, a menu bar's titles
    // Set from Qt::WA_SetFont, so only a font set on the widget itself is applied again; the
    // others inherit from their parent as Qt does.
    bool ownFont = false;
    QFont font;
    QPixmap picture;
    Qt::Orientation orientation = Qt::Vertical;
    bool visible = true;
};

// controls and origins always have the same length, and index i means the same control in both.
struct Skeleton {
    QSize size;
    std::vector<SkeletonControl> controls;
    std::vector<QPoint> origins; // each control's top-left corner in the window
};

namespace skeletondetail {
// The first match wins, so a class is tested before the classes it derives from: QCheckBox and
// QRadioButton before QAbstractButton, QLabel before QFrame. Any item view counts as List, but
// only a QListWidget's entries are read.
inline SkeletonControl::Kind kindOf(const QWidget* w) {
    using K = SkeletonControl::Kind;
    if (qobject_cast<const QMenuBar*>(w)) return K::Menu;
    if (qobject_cast<const QPlainTextEdit*>(w)) return K::Text;
    if (qobject_cast<const QTextEdit*>(w)) return K::Rich;
    if (qobject_cast<const QAbstractItemView*>(w)) return K::List;
    if (qobject_cast<const QComboBox*>(w)) return K::Combo;
    if (qobject_cast<const QLineEdit*>(w)) return K::Line;
    if (qobject_cast<const QCheckBox*>(w)) return K::Check;
    if (qobject_cast<const QRadioButton*>(w)) return K::Radio;
    if (qobject_cast<const QAbstractButton*>(w)) return K::Button;
    if (qobject_cast<const QScrollBar*>(w)) return K::Bar;
    if (qobject_cast<const PictureBox*>(w) || qobject_cast<const ImageBox*>(w)) return K::Picture;
    if (qobject_cast<const QLabel*>(w)) return K::Label;
    if (qobject_cast<const QFrame*>(w)) return K::Frame;
    return K::Widget;
}

// A control of ours or of the window: named, and not a part Qt makes inside a control.
inline bool isControl(const QWidget* w) {
    const QString name = w->objectName();
    // An empty name or a "qt_" prefix leaves the widget out, while its children are still visited.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

inline void describe(const QWidget* w, int parent, const QWidget* window, Skeleton& s) {
    using K = SkeletonControl::Kind;
    // here stays parent when w is not recorded, so its children hang on the nearest recorded
    // ancestor. An unnamed container is flattened away, and its offset still counts because
    // origins are taken in window coordinates.
    int here = parent;
    // The window itself is never recorded, and a menu bar is recorded even when it has no name.
    if (w != window && (isControl(w) || qobject_cast<const QMenuBar*>(w))) {
        SkeletonControl c;
        c.kind = kindOf(w);
        c.parent = parent;
        const QPoint origin = w->mapTo(window, QPoint(0, 0));
        // For example, a control at (30,40) in the window whose parent control sits at (10,15)
        // gets its top-left at (20,25). A control with no recorded parent keeps its window
        // coordinates.
        c.geometry = QRect(parent < 0 ? origin : origin - s.origins[size_t(parent)], w->size());
        // isVisibleTo(window) is false when the widget or any ancestor up to the window is hidden.
        c.visible = w->isVisibleTo(window);
        c.ownFont = w->testAttribute(Qt::WA_SetFont);
        c.font = w->font();
        if (auto* l = qobject_cast<const QLabel*>(w)) c.text = l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) c.text = b->text();
        if (auto* e = qobject_cast<const QLineEdit*>(w)) c.text = e->text();
        if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) c.text = t->toPlainText();
        // Taken as HTML, which the QTextEdit constructor in buildSkeleton reads back as rich text.
        if (auto* t = qobject_cast<const QTextEdit*>(w)) c.text = t->toHtml();
        if (auto* b = qobject_cast<const QScrollBar*>(w)) c.orientation = b->orientation();
        if (auto* p = qobject_cast<const PictureBox*>(w)) c.picture = QPixmap::fromImage(p->Picture());
        if (auto* p = qobject_cast<const ImageBox*>(w)) c.picture = QPixmap::fromImage(p->Picture());
        if (auto* l = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i)
                c.items << l->item(i)->text();
        if (auto* b = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < b->count(); ++i)
                c.items << b->itemText(i);
        if (auto* m = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : m->actions())
                c.items << a->text();
        s.controls.push_back(c);
        s.origins.push_back(origin);
        // From here on this control's index is the parent of whatever is found inside it.
        here = int(s.controls.size()) - 1;
        // What Qt makes inside these is made again by the same class.
        if (c.kind != K::Widget && c.kind != K::Frame && c.kind != K::Picture) return;
    }
    // Children that are windows of their own are skipped, so dialogs and popups owned by a control
    // stay out.
    for (const QObject* o : w->children()) {
        auto* child = qobject_cast<const QWidget*>(o);
        if (child && !child->isWindow()) describe(child, here, window, s);
    }
}
} // namespace skeletondetail

inline Skeleton describeSkeleton(const QWidget* window) {
    Skeleton s;
    s.size = window->size();
    skeletondetail::describe(window, -1, window, s);
    return s;
}

// Makes the skeleton's controls on a new top-level widget of the window's size (not shown).
inline std::unique_ptr<QWidget> buildSkeleton(const Skeleton& s) {
    using K = SkeletonControl::Kind;
    // Every widget made below is a child of top, so destroying top destroys them all.
    auto top = std::make_unique<QWidget>();
    top->resize(s.size);
    std::vector<QWidget*> made;
    made.reserve(s.controls.size());
    for (const SkeletonControl& c : s.controls) {
        // made[c.parent] always exists, because each parent entry comes before its children in the
        // vector.
        QWidget* parent = c.parent < 0 ? top.get() : made[size_t(c.parent)];
        QWidget* w = nullptr;
        // Every Kind has a case, so w is never null after the switch.
        switch (c.kind) {
        case K::Widget:
            w = new QWidget(parent);
            break;
        case K::Frame:
            w = new QFrame(parent);
            break;
        case K::Label:
            w = new QLabel(c.text, parent);
            break;
        case K::Picture: {
            auto* l = new QLabel(parent);
            l->setPixmap(c.picture);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case K::Button:
            w = new QPushButton(c.text, parent);
            break;
        case K::Check:
            w = new QCheckBox(c.text, parent);
            break;
        case K::Radio:
            w = new QRadioButton(c.text, parent);
            break;
        case K::Line:
            w = new QLineEdit(c.text, parent);
            break;
        case K::Combo: {
            auto* b = new QComboBox(parent);
            b->addItems(c.items);
            w = b;
            break;
        }
        case K::List: {
            auto* l = new QListWidget(parent);
            l->addItems(c.items);
            w = l;
            break;
        }
        case K::Text:
            w = new QPlainTextEdit(c.text, parent);
            break;
        case K::Rich:
            w = new QTextEdit(c.text, parent);
            break;
        case K::Bar:
            w = new QScrollBar(c.orientation, parent);
            break;
        case K::Menu: {
            auto* m = new QMenuBar(parent);
            for (const QString& title : c.items)
                m->addMenu(title);
            w = m;
            break;
        }
        }
        if (c.ownFont) w->setFont(c.font);
        w->setGeometry(c.geometry);
        // Only hidden controls need a call here, because the others show with top whenever it is
        // shown.
        if (!c.visible) w->hide();
        made.push_back(w);
    }
    return top;
}
