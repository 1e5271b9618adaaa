#pragma once

#include "base/xml/XmlElement.h"
#include "domain/records/KelvaneList.h"

namespace kelvane {

/// The list of a GetList answer with its fields; its views and content types are read by the calls that follow.
/// Hidden fields are left out unless `withHidden`.
KelvaneListPtr readList(const XmlElement& body, const KelvaneWebPtr& web, bool withHidden);

/// The names of the views of a GetViewCollection answer that a person can open, in the server's order: neither
/// hidden nor needing a client program. Views without a name cannot be asked for and are left out.
QStringList readViewNames(const XmlElement& body);

/// The view of a GetView answer with its fields, condition, order and grouping.
///
/// A date range condition directly under the view's Where becomes a condition that every item meets: a calendar
/// view shows all items in a list.
KelvaneViewPtr readView(const XmlElement& body);

/// The ids of the content types of a GetListContentTypes answer, in the server's order.
QStringList readContentTypeIds(const XmlElement& body);

/// The content type of a GetListContentType answer, of the class its id names, with its visible fields. Without
/// visible fields, a content type of an external list takes the list's fields; any other has none.
KelvaneContentTypePtr readContentType(const XmlElement& body, const KelvaneList& list, bool withHidden);

} // namespace kelvane
