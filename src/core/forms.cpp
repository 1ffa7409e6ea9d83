#include "core/forms.h"
#include "core/basepanel.h"
#include "core/centrewindow.h"
#include "core/formwindow.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

Forms::Forms(QObject* parent) : QObject(parent) {}

Forms::~Forms() {
    // Windows still loaded at exit (hidden ones) go with the registry, before the services they use.
    const auto windows = live_.values();
    live_.clear();
    for (const auto& w : windows)
        delete w.data();
}

void Forms::addFactory(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

QStringList Forms::names() const {
    QStringList out = factories_.keys();
    out.sort();
    return out;
}

QWidget* Forms::loaded(const QString& name) const {
    const auto it = live_.constFind(name);
    return it == live_.constEnd() ? nullptr : it->data();
}

QWidget* Forms::get(const QString& name) {
    if (QWidget* w = loaded(name)) return w;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd() || !services_) {
        qCWarning(lcCore) << "no window registered as" << name;
        return nullptr;
    }
    QWidget* w = (*factory)(*services_);
    w->setObjectName(name);
    keepFrameOnScreen(w);
    connect(w, &QObject::destroyed, this, &Forms::releaseFreedMemory);
    // Known before Form_Load runs, so a load handler that touches its own window finds it.
    live_.insert(name, w);
    if (auto* hooks = dynamic_cast<FormHooks*>(w)) hooks->Form_Load();
    Q_EMIT formLoaded(name);
    return w;
}

QWidget* Forms::show(const QString& name) {
    QWidget* w = get(name);
    if (!w) return nullptr;
    if (w->isVisible()) {
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    } else {
        fitOnScreen(w);
        w->show();
        w->raise();
        w->activateWindow();
    }
    Q_EMIT formShown(name);
    return w;
}

void Forms::unload(const QString& name) {
    if (QWidget* w = loaded(name)) w->close();
}

void Forms::unloadAll() {
    for (const QString& name : live_.keys())
        unload(name);
}

bool Forms::mayEndSession() {
    answered_.clear();
    // The keys and clicks that answer this time's questions are no work after an answer.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    for (const QString& name : live_.keys()) {
        QWidget* window = loaded(name);
        auto* hooks = dynamic_cast<FormHooks*>(window);
        if (!hooks) continue;
        if (!hooks->mayEndSession()) {
            // The session goes on: what was discarded elsewhere is still unsaved work.
            answered_.clear();
            return false;
        }
        answered_.insert(window);
    }
    // No signal tells that another program kept the session going: the user working in the
    // program again does, and what they do then is work the answers never covered.
    if (!answered_.isEmpty() && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    return true;
}

bool Forms::hasUnsavedWork() const {
    for (const QString& name : live_.keys()) {
        const auto* hooks = dynamic_cast<const FormHooks*>(loaded(name));
        if (hooks && hooks->hasUnsavedWork()) return true;
    }
    return false;
}

bool Forms::keepUnsavedWork(const QString& folder) {
    bool kept = true;
    for (const QString& name : live_.keys()) {
        auto* hooks = dynamic_cast<FormHooks*>(loaded(name));
        if (hooks && !hooks->keepUnsavedWork(folder)) {
            qCWarning(lcCore) << "unsaved work of" << name << "not kept in" << folder;
            kept = false;
        }
    }
    return kept;
}

bool Forms::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::Drop:
        if (event->spontaneous()) {
            answered_.clear();
            QCoreApplication::instance()->removeEventFilter(this);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Forms::forget(QWidget* window) {
    answered_.remove(window);
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (it->data() == window) {
            const QString name = it.key();
            live_.erase(it);
            Q_EMIT formUnloaded(name);
            return;
        }
    }
}

void Forms::releaseFreedMemory() {
    // A closed window frees its controls and pictures, but the allocator keeps the pages for the
    // next allocation: hand them back to the system once the window is gone, so the program's
    // size follows the windows open. Once for windows closed together.
    if (trimPending_) return;
    trimPending_ = true;
    QTimer::singleShot(0, this, [this] {
        trimPending_ = false;
        releaseUnusedBasePanel();
        // Qt's pixmap cache keeps the style's pictures of the windows closed too.
        QPixmapCache::clear();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}
