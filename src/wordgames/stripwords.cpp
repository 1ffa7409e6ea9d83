/*
 * Stores each strip word's panel number, and optionally its own picture, as item data under two
 * roles, and reads them back. Readers fall back from the entry's own picture to its panel's
 * picture.
 */
#include "wordgames/stripwords.h"
#include "core/controls.h"

#include <QImage>
#include <QListWidget>

namespace {
constexpr int PanelRole = Qt::UserRole;
constexpr int PictureRole = Qt::UserRole + 1; // implicitly shared with the panel it was taken from
} // namespace

// A negative panel stores nothing, so the entry reads back as panel -1.
void appendStripWord(QListWidget* list, const QString& word, int panel) {
    auto* item = new QListWidgetItem(word, list);
    if (panel >= 0) item->setData(PanelRole, panel);
}

void appendStripWord(QListWidget* list, const QString& word, int panel, const QImage& picture) {
    appendStripWord(list, word, panel);
    if (!picture.isNull()) list->item(list->count() - 1)->setData(PictureRole, picture);
}

void appendStripWordAs(QListWidget* list, const QString& word, const QListWidgetItem* from) {
    auto* item = new QListWidgetItem(word, list);
    if (!from) return;
    for (int role : {PanelRole, PictureRole})
        if (const QVariant value = from->data(role); value.isValid()) item->setData(role, value);
}

int stripPanel(const QListWidgetItem* item) {
    if (!item) return -1;
    const QVariant panel = item->data(PanelRole);
    return panel.isValid() ? panel.toInt() : -1;
}

// Example: an entry with no picture of its own and panel 3 gives panels[3]'s picture; panel 9 with
// nine slots, or a null slot, gives a null image.
QImage stripPicture(const QListWidgetItem* item, std::span<PictureBox* const> panels) {
    if (!item) return {};
    if (const QVariant own = item->data(PictureRole); own.isValid()) return own.value<QImage>();
    const int panel = stripPanel(item);
    return panel >= 0 && size_t(panel) < panels.size() && panels[size_t(panel)]
               ? panels[size_t(panel)]->Picture()
               : QImage();
}
