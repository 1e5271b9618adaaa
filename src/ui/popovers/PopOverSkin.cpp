#include "ui/popovers/PopOverSkin.h"

#include <cmath>

namespace kelvane {

PopOverPlacement PopOverSkin::place(QRectF anchor, QSizeF root, QSizeF size, const QString& positionX,
                                    const QString& positionY, int customPositionH, double offsetX, double offsetY)
{
    const double w = size.width();
    const double h = size.height();
    const double ax = anchor.x();
    const double ay = anchor.y();
    const double aw = anchor.width();
    const double ah = anchor.height();
    PopOverPlacement placement{.width = int(w), .height = int(h), .arrow = true};

    // Below needs 40 px more room than above.
    const bool fitsBelow = positionY == u"down" && root.height() - (ay + ah) > h + ARRROW_HEIGTH + 40;
    const bool up = !fitsBelow && ay > h + ARRROW_HEIGTH;
    placement.finalY = up ? u"up"_qs : u"down"_qs;
    placement.y = int(std::trunc(up ? ay - (h + ARRROW_HEIGTH) : ay + ah + ARRROW_HEIGTH) + offsetY);

    const double mx = std::trunc(ax + aw / 2);
    const bool fitsMiddle = root.width() - mx > w / 2 && mx > w / 2;
    const bool fitsLeft = mx > w;
    const bool fitsRight = root.width() - mx > w;
    QString side = u"middle"_qs;
    if (customPositionH > 0) {
        placement.x = customPositionH;
    } else {
        double candidate = 0;
        if (positionX == u"middle" && fitsMiddle)
            candidate = ax + aw / 2 - w / 2;
        else if (positionX == u"left" && fitsLeft)
            candidate = ax + aw / 2 - w;
        else if (positionX == u"right" && fitsRight)
            candidate = ax + aw / 2;
        side = positionX;
        if (std::trunc(candidate) <= 0) {
            side = fitsLeft ? u"left"_qs : u"right"_qs;
            candidate = ax + aw / 2 - (fitsLeft ? w : 0);
        }
        placement.x = int(std::trunc(candidate) + offsetX);
    }
    placement.finalX = side;
    // Centred, or 10 from the balloon's end that lies at the anchor's centre.
    placement.arrowBase = side == u"middle" ? int(std::trunc(w / 2 - 15)) : (side == u"right" ? 10 : int(w) - 40);
    return placement;
}

} // namespace kelvane
