#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// Where a skin puts a pop-over, in the coordinates of the root it is shown over, and which way its arrow points.
struct PopOverPlacement
{
    Q_GADGET
    QML_VALUE_TYPE(popOverPlacement)
    Q_PROPERTY(int x MEMBER x)
    Q_PROPERTY(int y MEMBER y)
    Q_PROPERTY(int width MEMBER width)
    Q_PROPERTY(int height MEMBER height)
    Q_PROPERTY(QString finalX MEMBER finalX)
    Q_PROPERTY(QString finalY MEMBER finalY)
    Q_PROPERTY(int arrowBase MEMBER arrowBase)
    Q_PROPERTY(bool arrow MEMBER arrow)

public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// "middle", "left" or "right": the balloon's side of the anchor's centre.
    QString finalX = QStringLiteral("middle");
    /// "up" (above the anchor) or "down" (below it).
    QString finalY = QStringLiteral("up");
    /// Where the arrow's base, 30 wide, starts on the edge that faces the anchor.
    int arrowBase = 0;
    bool arrow = false;
};

} // namespace kelvane
