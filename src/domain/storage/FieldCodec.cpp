/*
 * Writes and reads a list field as one tagged object. A single function, visitField, names the
 * members, and it runs with a writing visitor in one direction and a reading visitor in the other,
 * so the two directions cannot drift apart in names or members. The lookup list is the exception:
 * it is handled separately on both sides.
 */
#include "domain/storage/RecordCodecs.h"

using namespace Qt::StringLiterals;

namespace kelvane::stored {
namespace {

// Every read-write member of a field, written and read back under its name. The derived ones (attribute name,
// reserved flag, column width and alignment, currency symbol) are stored too, so that they are never derived again.
template<typename Visitor>
void visitField(Visitor& visit, auto& field)
{
    // The texts are the stored property names and the members only their source or target, so a
    // member can be renamed freely while a changed text no longer matches records already stored.
    // A new plain member needs one line here and is then both written and read.
    visit(u"displayName"_s, field.displayName);
    visit(u"ID"_s, field.ID);
    visit(u"name"_s, field.name);
    visit(u"type"_s, field.type);
    visit(u"attributeName"_s, field.attributeName);
    visit(u"isReserved"_s, field.isReserved);
    visit(u"format"_s, field.format);
    visit(u"hidden"_s, field.hidden);
    visit(u"readOnly"_s, field.readOnly);
    visit(u"required"_s, field.required);
    visit(u"sealed"_s, field.sealed);
    visit(u"showInDisplayForm"_s, field.showInDisplayForm);
    visit(u"showInEditForm"_s, field.showInEditForm);
    visit(u"showInFileDlg"_s, field.showInFileDlg);
    visit(u"showInNewForm"_s, field.showInNewForm);
    visit(u"maxLength"_s, field.maxLength);
    visit(u"min"_s, field.min);
    visit(u"max"_s, field.max);
    visit(u"percentage"_s, field.percentage);
    visit(u"decimals"_s, field.decimals);
    visit(u"currencySymbol"_s, field.currencySymbol);
    visit(u"numLines"_s, field.numLines);
    visit(u"richText"_s, field.richText);
    visit(u"richTextMode"_s, field.richTextMode);
    visit(u"defaultValue"_s, field.defaultValue);
    visit(u"choiceFillIn"_s, field.choiceFillIn);
    visit(u"choices"_s, field.choices);
    visit(u"lookupShowField"_s, field.lookupShowField);
    visit(u"userList"_s, field.userList);
    visit(u"userShowField"_s, field.userShowField);
    visit(u"userSelectionMode"_s, field.userSelectionMode);
    visit(u"userSelectionScope"_s, field.userSelectionScope);
    visit(u"attributes"_s, field.attributes);
    visit(u"textAlignment"_s, field.textAlignment);
    visit(u"textWidth"_s, field.textWidth);
}

} // namespace

QCborValue writeField(const KelvaneField& field)
{
    PropertyWriter out;
    // The generic parameter keeps each member's own type, which lets the overload of put be chosen
    // per member.
    auto put = [&out](const QString& name, const auto& value) { out.put(name, value); };
    visitField(put, field);
    // The lookup list has a getter and a setter instead of an open member, so visitField cannot
    // bind a reference to it. Its name stands in both functions and has to be the same in each.
    out.put(u"lookupList"_s, field.lookupList());
    return objectOf(registeredAlias(RecordKind::Field), out.properties());
}

KelvaneFieldPtr readField(const QCborValue& value)
{
    const PropertyReader in(propertiesOf(value, RecordKind::Field));
    auto field = std::make_shared<KelvaneField>();
    // Takes a reference that is not const, because the member is written to; this works as
    // readField passes a field it has just made, whereas writeField visits a const one.
    auto get = [&in](const QString& name, auto& target) { in.get(name, target); };
    visitField(get, *field);
    std::optional<QString> lookupList;
    in.get(u"lookupList"_s, lookupList);
    field->setLookupList(lookupList);
    return field;
}

} // namespace kelvane::stored
