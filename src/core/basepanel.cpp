#include "core/basepanel.h"
#include "core/controls.h"

#include <QPainter>

void paintBasePanel(QPainter& p) {
    const QColor cream = BasePanelGround;
    const QColor light(255, 252, 243);
    const QColor shadow(196, 184, 156);
    const QColor deep(150, 138, 112);
    constexpr int w = BasePanelWidth, h = BasePanelHeight;
    p.fillRect(0, 0, w, h, cream);
    constexpr int bevel = 10;
    auto mix = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                                a.blueF() * (1 - t) + b.blueF() * t);
    };
    // Outer bevel: lit from the top left, shaded towards the bottom right.
    for (int i = 0; i < bevel; ++i) {
        const double t = double(i) / bevel;
        p.setPen(mix(light, cream, t));
        p.drawLine(i, i, w - 1 - i, i);
        p.drawLine(i, i, i, h - 1 - i);
        p.setPen(mix(deep, shadow, t));
        p.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
        p.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
    }
    // A thin sunken groove inside the bevel frames the writing area.
    p.setPen(shadow);
    p.setBrush(Qt::NoBrush);
    p.drawRect(bevel + 4, bevel + 4, w - 2 * bevel - 9, h - 2 * bevel - 9);
    p.setPen(light);
    p.drawRect(bevel + 5, bevel + 5, w - 2 * bevel - 9, h - 2 * bevel - 9);
}

namespace {
// Drawn once, shared by the windows open that show it.
QImage& keptPanel() {
    static QImage picture;
    return picture;
}
} // namespace

QImage drawBasePanel() {
    if (keptPanel().isNull()) {
        QImage picture(BasePanelWidth, BasePanelHeight, QImage::Format_RGB32);
        QPainter p(&picture);
        paintBasePanel(p);
        p.end();
        keptPanel() = picture;
    }
    return keptPanel();
}

void releaseUnusedBasePanel() {
    // Only this copy is left: no window shows it any more.
    if (keptPanel().isDetached()) keptPanel() = QImage();
}

void showBasePanel(PictureBox* box) {
    box->setPicture(QSize(BasePanelWidth, BasePanelHeight), drawBasePanel, paintBasePanel);
}
