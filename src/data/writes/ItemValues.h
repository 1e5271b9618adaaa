#pragma once

#include "sharepoint/soap/SharePointService.h"

namespace kelvane {

/// The values of an item write as the server client sends them: each attribute as its text, in key order. A value
/// that holds nothing is sent as the empty text, which clears the field.
KelvaneItemValues toItemValues(const Attributes& attributes);

} // namespace kelvane
