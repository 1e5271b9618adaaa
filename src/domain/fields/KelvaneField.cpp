/*
 * Reads a field's attribute map once into typed members, then derives the attribute key, the
 * currency symbol and the column layout from them. Type-specific settings are read only for the
 * types that use them, so elsewhere they stay unset. Operations on an item's value hold no logic
 * here; they ask the factory for the type object and pass it this field.
 */
#include "domain/fields/KelvaneField.h"

#include "domain/fields/FieldColumn.h"
#include "domain/fields/KelvaneTypeFactory.h"
#include "domain/fields/LeadingNumber.h"
#include "domain/util/SharePointUtils.h"
#include "domain/util/Utilities.h"

#include <QLocale>

namespace kelvane {
namespace {

// Exact and case-sensitive: True, 1 and an absent attribute all count as false.
bool isTrue(const std::optional<QString>& text)
{
    return text == u"TRUE";
}

/// The show-in flags hold unless the server says otherwise.
bool isTrueOrAbsent(const std::optional<QString>& text)
{
    return !text || *text == u"TRUE";
}

/// The integer the text begins with; `absent` without a text, 0 when it begins with no number.
int integerOf(const std::optional<QString>& text, int absent)
{
    // With absent as 255, no text gives 255, "40" gives 40 and "abc" gives 0.
    return text ? leadingInteger(*text).value_or(0) : absent;
}

std::optional<double> numberOf(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return leadingNumber(*text);
}

} // namespace

KelvaneField::KelvaneField(AttributesPtr attributes)
    : attributes(std::move(attributes))
{
    // The parameter of the same name has been moved from, so the member must be reached through
    // this, here and in the lambda below.
    if (!this->attributes)
        return;
    const auto attribute = [this](const char* key) {
        return attributeText(this->attributes, QString::fromLatin1(key));
    };

    name = attribute("Name");
    ID = attribute("ID");
    displayName = attribute("DisplayName");
    type = attribute("Type");
    attributeName = QStringLiteral("ows_") + name.value_or(QString());
    isReserved = name && Utilities::isReservedField(*name);

    format = attribute("Format");
    hidden = isTrue(attribute("Hidden"));
    readOnly = isTrue(attribute("ReadOnly"));
    required = isTrue(attribute("Required"));
    sealed = isTrue(attribute("Sealed"));
    showInDisplayForm = isTrueOrAbsent(attribute("ShowInDisplayForm"));
    showInEditForm = isTrueOrAbsent(attribute("ShowInEditForm"));
    showInFileDlg = isTrueOrAbsent(attribute("ShowInFileDlg"));
    showInNewForm = isTrueOrAbsent(attribute("ShowInNewForm"));
    maxLength = integerOf(attribute("MaxLength"), 255);
    min = attribute("Min");
    max = attribute("Max");
    percentage = isTrue(attribute("Percentage"));
    decimals = integerOf(attribute("Decimals"), -1);
    numLines = integerOf(attribute("NumLines"), 1);
    richText = isTrue(attribute("RichText"));
    richTextMode = attribute("RichTextMode");
    const std::optional<QString> resultType = attribute("ResultType");

    if (std::optional<QString> text = attribute("_defaultValue"); text && !text->isEmpty())
        defaultValue = std::move(text);

    if (type == u"Choice" || type == u"MultiChoice") {
        choiceFillIn = isTrue(attribute("FillInChoice"));
        // Red||Blue gives two choices; an empty stretch between separators is kept as an empty
        // choice.
        if (const std::optional<QString> text = attribute("_choices"); text && !text->isEmpty())
            choices = text->split(QStringLiteral("||"));
    } else if (type == u"Lookup" || type == u"LookupMulti") {
        setLookupList(attribute("List"));
        lookupShowField = attribute("ShowField");
    } else if (type == u"User" || type == u"UserMulti") {
        userList = attribute("List");
        userShowField = attribute("ShowField");
        userSelectionMode = attribute("UserSelectionMode");
        userSelectionScope = attribute("UserSelectionScope");
    } else if (type == u"Currency" || resultType == u"Currency") {
        // Calculated fields with a Currency result come here too, since their own type matches no
        // branch above.
        const QString locale = SharePointUtils::getInstance().getShortLocale(attribute("LCID"));
        // The locale table writes one name with a blank in front, which no locale would match.
        currencySymbol = QLocale(locale.trimmed()).currencySymbol();
    }

    // Has to follow the assignments above, because the layout reads type, format, percentage,
    // length and attribute key from this half-built object.
    const FieldColumn column = fieldColumn(*this, resultType);
    textWidth = column.width;
    textAlignment = column.alignment;
}

// Upper-casing gives one spelling for comparisons: {ab12} is stored as {AB12}. Passing nothing
// clears the list.
void KelvaneField::setLookupList(const std::optional<QString>& list)
{
    _lookupList = list ? std::optional(list->toUpper()) : std::nullopt;
}

std::optional<double> KelvaneField::minValue() const
{
    return numberOf(min);
}

std::optional<double> KelvaneField::maxValue() const
{
    return numberOf(max);
}

// The show-in flags play no part, so a field kept out of the edit form can still count as
// editable.
bool KelvaneField::isEditable() const
{
    return !isReserved && !hidden && !readOnly && type != u"Computed" && attributeName != u"ows_fRecurrence";
}

// The type object is looked up on each call instead of being held, so members filled in after
// construction are taken into account.
FieldValidation KelvaneField::validateValue(const QVariant& value) const
{
    return KelvaneTypeFactory::instance().getType(*this).validateValue(value, *this);
}

QVariant KelvaneField::getValue(const KelvaneItem& item) const
{
    return KelvaneTypeFactory::instance().getType(*this).getValue(item, *this);
}

void KelvaneField::setValue(KelvaneItem& item, const QVariant& value) const
{
    KelvaneTypeFactory::instance().getType(*this).setValue(item, *this, value);
}

void KelvaneField::setDefaultValue(KelvaneItem& item) const
{
    KelvaneTypeFactory::instance().getType(*this).setDefaultValue(item, *this);
}

} // namespace kelvane
