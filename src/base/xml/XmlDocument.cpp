#include "base/xml/XmlDocument.h"

#include "base/xml/XmlTree.h"

namespace kelvane {
namespace {

constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

} // namespace

XmlDocument::XmlDocument()
    : _tree(std::make_shared<XmlTree>())
{}

std::optional<XmlDocument> XmlDocument::parse(QByteArrayView bytes)
{
    // The copy that the library would make, made here so that the tree keeps it as it keeps bytes parsed in place.
    return parseInPlace(bytes.toByteArray());
}

std::optional<XmlDocument> XmlDocument::parseInPlace(QByteArray bytes)
{
    XmlDocument parsed;
    parsed._tree->bytes = std::move(bytes);
    if (!parsed._tree->parse(parseOptions))
        return std::nullopt;
    return parsed;
}

XmlElement XmlDocument::root() const
{
    return XmlElement(_tree->document.document_element().internal_object(), _tree.get());
}

} // namespace kelvane
