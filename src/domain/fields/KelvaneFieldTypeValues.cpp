/*
 * Moves values between an item and the QVariant that the field types deal in. Each getter and
 * setter picks the item accessor for its kind of value and gives it the field's attribute name.
 * Setters pass the variant on untouched, so turning it into stored text is left to the item. Only
 * the person type changes what it reads.
 */
#include "domain/fields/KelvaneFieldTypeValues.h"

#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneItem.h"
#include "domain/util/Utilities.h"

namespace kelvane {
namespace {

// An empty optional becomes an invalid QVariant, while a held but empty text or list stays a valid
// one, so callers can tell absent from empty. Wrapping the optional itself would give a variant of
// the optional's type, which checks on the plain type would not match.
template<typename T>
QVariant variantOf(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QVariant KelvaneFieldTypeBoolean::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return item.getBooleanFieldValue(field.attributeName);
}

void KelvaneFieldTypeBoolean::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setBooleanFieldValue(field.attributeName, value);
}

QVariant KelvaneFieldTypeAllDayEvent::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    // Shares the boolean accessors with KelvaneFieldTypeBoolean, so a change to their stored form
    // affects both types.
    return item.getBooleanFieldValue(field.attributeName);
}

void KelvaneFieldTypeAllDayEvent::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setBooleanFieldValue(field.attributeName, value);
}

QVariant KelvaneFieldTypeChoice::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return variantOf(item.getChoiceFieldValue(field.attributeName));
}

void KelvaneFieldTypeChoice::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setChoiceFieldValue(field.attributeName, value);
}

QVariant KelvaneFieldTypeMultiChoice::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return variantOf(item.getSelectedChoicesFieldValue(field.attributeName));
}

void KelvaneFieldTypeMultiChoice::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setSelectedChoicesFieldValue(field.attributeName, value);
}

QVariant KelvaneFieldTypeLookup::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return variantOf(item.getLookupFieldValue(field.attributeName));
}

void KelvaneFieldTypeLookup::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setLookupFieldValue(field.attributeName, value);
}

QVariant KelvaneFieldTypeUser::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    // The person is a local copy, so the item keeps the label it has stored. Both the person and
    // the label may be absent, and each must be checked before it is dereferenced.
    auto person = item.getLookupFieldValue(field.attributeName);
    if (person && person->label)
        person->label = Utilities::personName(*person->label);
    return variantOf(person);
}

void KelvaneFieldTypeUser::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    // Nothing here reverses personName: the label handed in is the label passed to the item.
    item.setLookupFieldValue(field.attributeName, value);
}

QVariant KelvaneFieldTypeURL::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return variantOf(item.getURLFieldValue(field.attributeName));
}

void KelvaneFieldTypeURL::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setURLFieldValue(field.attributeName, value);
}

} // namespace kelvane
