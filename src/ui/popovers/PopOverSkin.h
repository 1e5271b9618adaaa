#pragma once

#include "ui/popovers/PopOverPlacement.h"

#include <QRectF>
#include <QSizeF>

namespace kelvane {

/// The tablet's pop-over: a balloon above or below its anchor with an arrow pointing at it, its sides chosen by the
/// room on the screen. Nothing is clamped near the edges: the last fall-backs, below and to the right, are taken even
/// when the balloon then reaches beyond the screen.
class PopOverSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The arrow's height, the width of its base and the gap between the anchor and the balloon.
    static constexpr int ARRROW_HEIGTH = 30;
    /// The placements a caller may prefer, and that a placement ends in.
    static inline const QString POSTION_X_MIDDLE = QStringLiteral("middle");
    static inline const QString POSTION_X_LEFT = QStringLiteral("left");
    static inline const QString POSTION_X_RIGHT = QStringLiteral("right");
    static inline const QString POSTION_Y_UP = QStringLiteral("up");
    static inline const QString POSTION_Y_DOWN = QStringLiteral("down");
    Q_PROPERTY(int arrowHeight READ arrowHeight CONSTANT)

    using QObject::QObject;
    int arrowHeight() const { return ARRROW_HEIGTH; }

    /// `anchor` in the root's coordinates, `size` the pop-over's; `customPositionH` above 0 is the x taken as it is,
    /// without `offsetX`.
    Q_INVOKABLE static kelvane::PopOverPlacement place(QRectF anchor, QSizeF root, QSizeF size,
                                                       const QString& positionX, const QString& positionY,
                                                       int customPositionH, double offsetX, double offsetY);
};

} // namespace kelvane
