/*
 * Cuts a still picture of one item out of a grab of its whole window and paints it in an item of
 * the same size.
 */
#include "ui/navigation/TitleSnapshot.h"

#include <QPainter>
#include <QQuickWindow>

namespace kelvane {

TitleSnapshot::TitleSnapshot(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

bool TitleSnapshot::capture(QQuickItem* target, int padding)
{
    // Dropping the old picture first means that every early return below leaves none.
    release();
    if (!target || !target->isVisible() || target->width() <= 0 || target->height() <= 0 || !target->window())
        return false;
    const QImage window = target->window()->grabWindow();
    if (window.isNull())
        return false;
    const QRectF bounds = target->mapRectToScene(
        QRectF(-padding, -padding, target->width() + 2 * padding, target->height() + 2 * padding));
    const qreal ratio = window.devicePixelRatio();
    // The grab counts device pixels, the bounds logical ones. At ratio 2, a 100 by 20 target at
    // (10, 30) with padding 4 has bounds (6, 26, 108, 28) and is cut at (12, 52, 216, 56).
    const QRect pixels = QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect();
    _picture = window.copy(pixels);
    _picture.setDevicePixelRatio(ratio);
    _scenePosition = bounds.topLeft();
    setSize(bounds.size());
    update();
    Q_EMIT takenChanged();
    return true;
}

void TitleSnapshot::release()
{
    if (_picture.isNull())
        return;
    _picture = QImage();
    update();
    Q_EMIT takenChanged();
}

void TitleSnapshot::paint(QPainter* painter)
{
    if (!_picture.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), _picture);
}

} // namespace kelvane
