#pragma once

#include "base/xml/XmlElement.h"
#include "domain/records/KelvaneUser.h"

#include <QList>

namespace kelvane {

using KelvaneUsers = QList<KelvaneUser>;
using KelvaneGroups = QList<KelvaneGroup>;

/// The users of a UserGroup answer, sorted by name character code by character code: every capital before every
/// small letter.
KelvaneUsers readUsers(const XmlElement& body);

/// The groups of a UserGroup answer, sorted by name as users are.
KelvaneGroups readGroups(const XmlElement& body);

} // namespace kelvane
