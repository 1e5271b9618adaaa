#pragma once

#include "base/xml/XmlElement.h"
#include "domain/records/KelvaneList.h"

namespace kelvane {

using KelvaneWebs = QList<KelvaneWebPtr>;
using KelvaneLists = QList<KelvaneListPtr>;

/// The web of a GetWeb answer, made under `parent`: under a placeholder it is a root web. An answer without a web
/// gives a web without attributes.
KelvaneWebPtr readWeb(const XmlElement& body, const KelvaneWebPtr& parent);

/// The sub-webs of a GetWebCollection answer, made under `parent`, in the server's order.
KelvaneWebs readWebCollection(const XmlElement& body, const KelvaneWebPtr& parent);

/// The lists of a GetListCollection answer, numbered from 1 in the server's order. Hidden lists are left out, and
/// take no number, unless `withHidden`.
KelvaneLists readListCollection(const XmlElement& body, const KelvaneWebPtr& web, bool withHidden);

} // namespace kelvane
