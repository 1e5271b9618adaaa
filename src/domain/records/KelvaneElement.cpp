/*
 * Derives a record's title, description and address from its attribute map, either at once in the
 * public constructor or when a subclass that used the `Unread` constructor calls
 * `readElementTexts`.
 */
#include "domain/records/KelvaneElement.h"

namespace kelvane {

std::optional<QString> attributeText(const AttributesPtr& attributes, const QString& key)
{
    if (!attributes)
        return std::nullopt;
    const auto found = attributes->constFind(key);
    // A value of another kind, such as a number an editor has put there, counts as absent and is
    // not converted.
    if (found == attributes->cend() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

KelvaneElement::KelvaneElement(AttributesPtr attributes, std::shared_ptr<KelvaneElement> parent)
    : attributes(std::move(attributes))
    , parent(std::move(parent))
{
    readElementTexts();
}

KelvaneElement::KelvaneElement(AttributesPtr attributes, std::shared_ptr<KelvaneElement> parent, Unread)
    : attributes(std::move(attributes))
    , parent(std::move(parent))
{}

void KelvaneElement::readElementTexts()
{
    if (!attributes)
        return;
    title = attribute(QStringLiteral("Title"));
    description = attribute(QStringLiteral("Description"));
    _url = attribute(QStringLiteral("Url"));
}

} // namespace kelvane
