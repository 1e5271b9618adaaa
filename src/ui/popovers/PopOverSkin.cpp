/*
 * Places a balloon beside its anchor in two independent steps: above or below first, then its side
 * of the anchor's centre. A requested position is kept only where the root has room; the arrow's
 * base follows from the side chosen.
 */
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
    const bool fitsBelow = positionY == POSTION_Y_DOWN && root.height() - (ay + ah) > h + ARRROW_HEIGTH + 40;
    // Above is used whenever below was not asked for or lacks room, provided the balloon fits
    // there; otherwise it goes below.
    const bool up = !fitsBelow && ay > h + ARRROW_HEIGTH;
    placement.finalY = up ? POSTION_Y_UP : POSTION_Y_DOWN;
    placement.y = int(std::trunc(up ? ay - (h + ARRROW_HEIGTH) : ay + ah + ARRROW_HEIGTH) + offsetY);

    const double mx = std::trunc(ax + aw / 2);
    const bool fitsMiddle = root.width() - mx > w / 2 && mx > w / 2;
    const bool fitsLeft = mx > w;
    const bool fitsRight = root.width() - mx > w;
    QString side = POSTION_X_MIDDLE;
    // A custom position is used as it is, without `offsetX`, and leaves the arrow centred.
    if (customPositionH > 0) {
        placement.x = customPositionH;
    } else {
        double candidate = 0;
        if (positionX == POSTION_X_MIDDLE && fitsMiddle)
            candidate = ax + aw / 2 - w / 2;
        else if (positionX == POSTION_X_LEFT && fitsLeft)
            candidate = ax + aw / 2 - w;
        else if (positionX == POSTION_X_RIGHT && fitsRight)
            candidate = ax + aw / 2;
        side = positionX;
        // A candidate still at 0 means that the requested side had no room. With root 320, centre
        // 100 and width 210, the middle fails as 100 is not above 105, left fails too, and right
        // gives x 100.
        if (std::trunc(candidate) <= 0) {
            side = fitsLeft ? POSTION_X_LEFT : POSTION_X_RIGHT;
            candidate = ax + aw / 2 - (fitsLeft ? w : 0);
        }
        // The offset is added last, so it has no say in which side is chosen.
        placement.x = int(std::trunc(candidate) + offsetX);
    }
    placement.finalX = side;
    // Centred, or 10 from the balloon's end that lies at the anchor's centre.
    placement.arrowBase =
        side == POSTION_X_MIDDLE ? int(std::trunc(w / 2 - 15)) : (side == POSTION_X_RIGHT ? 10 : int(w) - 40);
    return placement;
}

} // namespace kelvane
