#pragma once

namespace kelvane {

/// Sets up the one look before the first window: the Basic style of Qt Quick Controls, our font and a palette
/// in the theme's colours for the stock controls. Call it after the application object exists.
void setUpLook();

} // namespace kelvane
