#pragma once
#include "app/displayend.h"
#include "app/endsignals.h"
#include "core/forms.h"
#include "core/random.h"
#include "core/recovery.h"
#include "core/services.h"
#include "core/sharedstate.h"
#include "platform/desktoplauncher.h"
#include "platform/displaymodes.h"
#include "platform/espeakspeech.h"
#include "platform/hunspellspellchecker.h"
#include "platform/qtdialogs.h"
#include "platform/qtprinting.h"
#include "platform/scratchofficesuite.h"

#include <QObject>
#include <memory>
#include <optional>

// Owns the real platform layers and the services built on them, and registers every window.
class Application : public QObject {
public:
    Application();
    ~Application();
    Services& services() { return *services_; }
    // Shows the main window, and says so when the user's Taudrin folder cannot keep work.
    void start();
    // The session manager ends the session and allows no question: the unsaved work is kept as at
    // a signal, and the session's end that follows (Qt's quit) ends the program as a signal does,
    // with its exit code. A later signal or display end keeps the work again, in place of this.
    void keepAtSessionEnd();
    // How long after start() the speech synthesiser starts readying itself.
    static constexpr int PrepareSpeechAfterMs = 300;

protected:
    // The session manager's end of the session, once the work was kept without asking.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // On an ending signal: the windows' unsaved work is kept for the next start, wherever it can
    // be written, then the program ends as from its menu, asking nothing; with exit code 1 when
    // some of it could not be kept.
    void endKeepingWork();
    // The end not of our making (the display gone, the session ended): the work is kept as at a
    // signal, once; returns the exit code that says whether it was.
    int keepAtEnd();
    // Keeps the windows' unsaved work; a folder kept earlier at the session's end goes once this
    // newer keeping is whole.
    void keepWork();
    int exitCode() const { return !kept_ || kept_->whole ? 0 : 1; }

    bool programFolderUsable_ = true;
    QString programFolderProblem_; // why it is not usable, in Catalan; may be empty
    bool ending_ = false;
    bool sessionEnding_ = false; // the session manager asked for the work without interaction
    std::optional<KeptWork> kept_;
    EndSignals endSignals_;
    DisplayEnd displayEnd_{[this] { return keepAtEnd(); }};
    QtDialogs dialogs_;
    DesktopLauncher launcher_;
    std::unique_ptr<ScratchOfficeSuite> office_; // made once the scratch folder is known
    std::unique_ptr<DisplayModes> displayModes_ = createDisplayModes();
    QtPrinting printing_;
    EspeakSpeech speech_;           // readied after start(), or at its first use
    HunspellSpellChecker spelling_; // reads its dictionary at the first check
    Random random_;
    SharedState state_;
    std::unique_ptr<Services> services_;
    Forms forms_; // last member: its windows go before the layers they use
};

// Registers every window of the program under its own name.
void registerAllForms(Forms& forms);
// Qt's application name and the font stand-ins; call once the QApplication exists.
void setUpApplication();
