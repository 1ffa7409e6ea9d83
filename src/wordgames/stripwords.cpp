#include "wordgames/stripwords.h"

#include <QListWidget>

namespace {
constexpr int PanelRole = Qt::UserRole;
} // namespace

void appendStripWord(QListWidget* list, const QString& word, int panel) {
    auto* item = new QListWidgetItem(word, list);
    if (panel >= 0) item->setData(PanelRole, panel);
}

int stripPanel(const QListWidgetItem* item) {
    if (!item) return -1;
    const QVariant panel = item->data(PanelRole);
    return panel.isValid() ? panel.toInt() : -1;
}

void forgetStripPanels(QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setData(PanelRole, QVariant());
}
