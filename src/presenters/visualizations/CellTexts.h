#pragma once

#include "domain/records/KelvaneItem.h"

namespace kelvane::cells {

// What the cell presenters share: a missing piece reads as the empty text.

QString text(const std::optional<QString>& value);
/// The small icon of the item, and the one shown when it has no picture.
QString iconId(const KelvaneItem& item);
QString fallbackIconId(const KelvaneItem& item);
/// The item's content type, or a plain one when its list does not know it.
const KelvaneContentType& contentTypeOf(const KelvaneItem& item);
/// "ows_Body" without tags, its white space folded.
QString plainBody(const KelvaneItem& item);

} // namespace kelvane::cells
