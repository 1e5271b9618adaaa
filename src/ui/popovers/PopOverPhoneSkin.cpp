/*
 * Computes the phone panel from stage and content size, leaving the arrow fields at their
 * defaults.
 */
#include "ui/popovers/PopOverPhoneSkin.h"

#include <cmath>

namespace kelvane {

PopOverPlacement PopOverPhoneSkin::place(QSizeF stage, double contentHeight, double offsetY)
{
    PopOverPlacement placement;
    placement.width = int(stage.width()) - 20;
    placement.height = int(contentHeight) + 2 * VERTICAL_MARGIN;
    placement.x = 10;
    // A stage 480 high with 100 of content gives height 160 and y 160.
    placement.y = int(std::trunc(stage.height() / 2 - placement.height / 2.0) + offsetY);
    return placement;
}

} // namespace kelvane
