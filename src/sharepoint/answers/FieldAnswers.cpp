#include "sharepoint/answers/FieldAnswers.h"

#include "domain/fields/FieldDefaultValue.h"
#include "domain/util/Utilities.h"
#include "sharepoint/answers/AnswerXml.h"

namespace kelvane {
namespace {

using namespace SharePointNamespace;

bool isHidden(const XmlElement& field)
{
    const std::optional<QString> hidden = field.attribute("Hidden");
    return hidden && *hidden != u"FALSE";
}

std::optional<QString> choicesOf(const XmlElement& field, FieldOwner owner)
{
    const XmlElement choices = field.child(soap, "CHOICES");
    if (owner == FieldOwner::ContentType) {
        const std::optional<QString> type = field.attribute("Type");
        if (type != u"Choice" && type != u"MultiChoice")
            return std::nullopt;
    } else if (!choices) {
        return std::nullopt;
    }
    QStringList texts;
    for (const XmlElement& choice : choices.children())
        texts.append(choice.text());
    return texts.join(u"||");
}

} // namespace

KelvaneFields readFields(const XmlElement& fields, FieldOwner owner, bool withHidden, const KelvaneFields& listFields)
{
    KelvaneFields read;
    for (const XmlElement& element : fields.children(soap, "Field")) {
        if (!withHidden && isHidden(element))
            continue;
        auto attributes = std::make_shared<Attributes>(Utilities::toDictionary(element));
        if (const std::optional<QString> choices = choicesOf(element, owner))
            attributes->insert(QStringLiteral("_choices"), *choices);
        if (const std::optional<QString> defaultValue = fieldDefaultValueText(element, listFields))
            attributes->insert(QStringLiteral("_defaultValue"), *defaultValue);
        read.append(std::make_shared<KelvaneField>(std::move(attributes)));
    }
    return read;
}

} // namespace kelvane
