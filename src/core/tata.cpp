/*
 * Runs the speech window and its voice menu, and lets other windows speak through its engine. The
 * constructor makes item 0 of "VEUS", Form_Load adds one checkable item per voice the engine
 * reports, and a click stores that item's index as the voice. SpeakText loads the window through
 * the form registry and records the caller; StopSpeakingFor stops the engine only for that caller.
 */
#include "core/tata.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "platform/speechengine.h"

#include <QLayout>
#include <QMenuBar>

TATA::TATA(Services& services) : MainForm(services), labios(services.speech) {
    setWindowTitle(caption());
    // Only the caption and the menu bar show.
    makeClient(this, ClientWidthTwips, ClientHeightTwips);

    ER = menuBar()->addMenu(QStringLiteral("VEUS"));
    ER->setObjectName(QStringLiteral("ER"));
    // Made here so that Form_Load's items 1..n land at the list index equal to the voice number
    // they pass to voiceName.
    addVoiceItem(0);
}

QAction* TATA::addVoiceItem(int index) {
    auto* item = ER->addAction(QString());
    item->setObjectName(QStringLiteral("VOCES_%1").arg(index));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, index] { VOCES_Click(index); });
    VOCES.append(item);
    return item;
}

void TATA::Form_Load() {
    labios.reset();
    const int n = labios.voiceCount();
    for (int i = 1; i <= n; ++i)
        addVoiceItem(i);
    VOCES[0]->setText(QStringLiteral("Català"));
    for (int i = 1; i <= n; ++i)
        VOCES[i]->setText(labios.voiceName(i));
}

void TATA::VOCES_Click(int Index) {
    locutor = Index;
    for (QAction* item : VOCES)
        item->setChecked(false);
    VOCES[Index]->setChecked(true);
}

void TATA::Form_Unload(bool&) {
    // The voice goes with its window: what it was saying stops.
    labios.stop();
    services.state.clearActivityCode();
}

void SpeakText(Services& services, const QString& text, const QWidget* from) {
    // The first time, the synthesiser readies itself while the speech window is made.
    services.speech.prepare();
    TATA& tata = services.forms.get<TATA>();
    tata.labios.stop();
    tata.speaker = from;
    // An optional holding 0 counts as set, so picking "Català" passes 0 to setVoice; only before
    // any pick is the engine's voice left as it is.
    if (tata.locutor) tata.labios.setVoice(*tata.locutor);
    tata.labios.speak(text);
}

void StopSpeakingFor(Services& services, const QWidget* window) {
    TATA* tata = services.forms.loaded<TATA>();
    if (!tata || !window || tata->speaker != window) return;
    tata->labios.stop();
    tata->speaker = nullptr;
}
