#include "app/application.h"
#include "comicstrip/registerforms.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/fonts.h"
#include "core/leftovers.h"
#include "core/recovery.h"
#include "core/registerforms.h"
#include "core/translation.h"
#include "documents/registerforms.h"
#include "pictures/registerforms.h"
#include "shell/mainwindow.h"
#include "shell/registerforms.h"
#include "textwork/registerforms.h"
#include "wordgames/registerforms.h"
#include "worksheets/registerforms.h"
#include "workshop/registerforms.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QSessionManager>
#include <QTimer>
#include <utility>

namespace {
// The desktop's style, keeping the standard icons it has read: it reads them from their files at
// every request, and every window's menu bar asks for one as it is made.
class KeptIconsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (option) return QProxyStyle::standardIcon(icon, option, widget);
        const int key = int(icon) * 2 + (widget && widget->isRightToLeft() ? 1 : 0);
        auto kept = kept_.constFind(key);
        if (kept == kept_.constEnd())
            kept = kept_.insert(key, QProxyStyle::standardIcon(icon, option, widget));
        return *kept;
    }

private:
    mutable QHash<int, QIcon> kept_;
};
} // namespace

void setUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Taudrin"));
    QApplication::setApplicationDisplayName(QString());
    installFontSubstitutions();
    installCatalanTranslation();
    QApplication::setStyle(new KeptIconsStyle); // the application owns it
}

void registerAllForms(Forms& forms) {
    registerCoreForms(forms);
    registerShellForms(forms);
    registerWordGameForms(forms);
    registerWorkshopForms(forms);
    registerComicStripForms(forms);
    registerTextWorkForms(forms);
    registerPictureForms(forms);
    registerDocumentForms(forms);
    registerWorksheetForms(forms);
}

Application::Application() {
    random_.reseedFromClock(); // exercises differ from one start to the next
    const QString program = defaultProgramFolder();
    const QString scratch = defaultScratchFolder();
    programFolderUsable_ = prepareWorkFolder(program, &programFolderProblem_);
    ensurePrivateFolder(scratch);
    office_ = std::make_unique<ScratchOfficeSuite>(launcher_, scratch);
    // Saves killed halfway last time are completed or undone, and leave nothing behind (first,
    // so that the room they took is free for what follows).
    if (programFolderUsable_) clearSaveLeftovers(program);
    // What the program ships goes into the user's folder where it is missing; what a full disk
    // left out is told, and copied at a start with room.
    if (programFolderUsable_) {
        seedFolder(QStringLiteral(":/ship"), program, &programFolderProblem_);
        programFolderUsable_ = programFolderProblem_.isEmpty();
    }
    services_ = std::make_unique<Services>(dialogs_, launcher_, *office_, speech_, spelling_, *displayModes_,
                                           printing_, random_, forms_, state_, program, scratch);
    forms_.setServices(services_.get());
    registerAllForms(forms_);
    // Before the desktop session ends, unsaved work is asked about; Cancel keeps the session.
    // Where no question may be asked, it is kept as at a signal, and the session's end (Qt's quit,
    // which would close the windows and ask) ends the program as a signal does.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &forms_, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction()) {
            keepAtSessionEnd();
            return;
        }
        const bool mayEnd = forms_.mayEndSession();
        manager.release();
        if (!mayEnd) manager.cancel();
    });
    qApp->installEventFilter(this);
    QObject::connect(&endSignals_, &EndSignals::received, &forms_, [this] { endKeepingWork(); });
}

void Application::keepWork() {
    const std::optional<KeptWork> earlier = std::exchange(
        kept_, keepUnsavedWork(forms_, recovery::roots(services_->programFolder, services_->scratchFolder)));
    if (earlier && !earlier->folder.isEmpty() && kept_->whole && earlier->folder != kept_->folder)
        QDir(earlier->folder).removeRecursively();
}

void Application::keepAtSessionEnd() {
    if (!ending_) keepWork();
    sessionEnding_ = true;
}

void Application::endKeepingWork() {
    if (ending_) return;
    ending_ = true;
    keepWork();
    // exit, not quit: quit would close the windows, and each would ask its question. A code of 1
    // tells whoever ended the program that work was lost (the next start tells the user).
    QCoreApplication::exit(exitCode());
}

int Application::keepAtEnd() {
    // Kept already when the end comes while a signal's keeping ends the program.
    if (!ending_) {
        ending_ = true;
        keepWork();
    }
    return exitCode();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (sessionEnding_ && !ending_ && watched == qApp && event->type() == QEvent::Quit) {
        ending_ = true;
        QCoreApplication::exit(exitCode());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

Application::~Application() {
    displayEnd_.disarm();
    // Ended by the user after the session's keeping (the session went on): the windows asked
    // about their work, and what was kept then is no longer the latest.
    if (!ending_ && kept_ && !kept_->folder.isEmpty()) QDir(kept_->folder).removeRecursively();
}

void Application::start() {
    form1& main = forms_.show<form1>();
    // The program still runs: the activities work, only saving fails, and the user knows why.
    // Said once the main window is up and painted, from the event loop.
    if (!programFolderUsable_)
        QTimer::singleShot(0, &main,
                           [this, &main] { showUnusableFolder(*services_, &main, programFolderProblem_); });
    // Work kept when the program was last ended by a signal is told once, after that.
    QTimer::singleShot(0, &main,
                       [this, &main] { tellKeptWork(*services_, &main, [this] { return ending_; }); });
    // Once the main window is up, the speech synthesiser readies itself in the background, so
    // that neither the first word spoken nor the speech window's first opening waits for it.
    QTimer::singleShot(PrepareSpeechAfterMs, &main, [this] { speech_.prepare(); });
}
