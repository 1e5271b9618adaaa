/*
 * Picks a default text by falling through its sources in a fixed order, formula first, and
 * returning at the first that applies. An empty Default or DefaultFormulaValue element still
 * counts as found and yields its empty text.
 */
#include "domain/fields/FieldDefaultValue.h"

#include "base/xml/XmlElement.h"

namespace kelvane {
namespace {

constexpr std::string_view soap = "http://schemas.microsoft.com/sharepoint/soap/";

std::optional<QString> listDefault(const XmlElement& field, const KelvaneFields& listFields)
{
    const std::optional<QString> name = field.attribute("Name");
    if (!name)
        return std::nullopt;
    for (const KelvaneFieldPtr& listField : listFields) {
        // Null entries and empty defaults are passed over, so a later field of the same name can
        // still supply one.
        if (listField && listField->name == name && listField->defaultValue && !listField->defaultValue->isEmpty())
            return listField->defaultValue;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> fieldDefaultValueText(const XmlElement& field, const KelvaneFields& listFields)
{
    const XmlElement formula = field.child(soap, "DefaultFormula");
    if (!formula) {
        if (const XmlElement plain = field.child(soap, "Default"))
            return plain.text();
        return std::nullopt;
    }

    const QString text = formula.text();
    // Case is ignored here, so =Today and =TODAY both give [today].
    if (text.toLower() == u"=today")
        return QStringLiteral("[today]");
    if (text.contains(u"today"))
        return text;
    if (const XmlElement computed = field.child(soap, "DefaultFormulaValue"))
        return computed.text();
    if (std::optional<QString> inherited = listDefault(field, listFields))
        return inherited;
    return text;
}

} // namespace kelvane
