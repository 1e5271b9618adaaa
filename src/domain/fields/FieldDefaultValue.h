#pragma once

#include "domain/fields/KelvaneField.h"

namespace kelvane {

class XmlElement;

/// The default value text of a Field element of a list or content type, which becomes its "_defaultValue".
///
/// A formula that is only today's date gives "[today]"; another formula naming today is kept as written, since
/// only a new item can work it out; else the value the server computed, the default of the list's own field of the
/// same name, or the formula itself. Without a formula, the Default child's text. Nothing when there is neither.
/// `listFields` are the list's fields when they are already known: content types are read after them.
std::optional<QString> fieldDefaultValueText(const XmlElement& field, const KelvaneFields& listFields = {});

} // namespace kelvane
