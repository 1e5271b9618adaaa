#pragma once

#include "domain/fields/KelvaneFieldType.h"

namespace kelvane {

/// A line of text. A required one must hold more than white space.
class KelvaneFieldTypeText : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Text";

protected:
    FieldValidation subTypeValidation(const QVariant& value, const KelvaneField& field) const override;
};

/// Several lines of text, possibly HTML. Blanks alone count as a value.
class KelvaneFieldTypeNote : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Note";
};

} // namespace kelvane
