#pragma once

#include "base/xml/XmlElement.h"
#include "domain/fields/KelvaneField.h"

namespace kelvane {

/// Where a Fields element stands: its choices are read for every field of a list, only for choice fields of a
/// content type.
enum class FieldOwner {
    List,
    ContentType,
};

/// The fields that are direct children of a Fields element, in order. Hidden fields are left out unless `withHidden`.
/// Each field's map gets "_choices" and "_defaultValue"; `listFields` are the list's fields when already known.
KelvaneFields readFields(const XmlElement& fields, FieldOwner owner, bool withHidden,
                         const KelvaneFields& listFields = {});

} // namespace kelvane
