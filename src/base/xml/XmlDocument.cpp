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
    XmlDocument parsed;
    if (!parsed._tree->document.load_buffer(bytes.data(), static_cast<size_t>(bytes.size()), parseOptions))
        return std::nullopt;
    parsed._tree->resolveNamespaces();
    return parsed;
}

std::optional<XmlDocument> XmlDocument::parseInPlace(QByteArray bytes)
{
    XmlDocument parsed;
    XmlTree& tree = *parsed._tree;
    tree.bytes = std::move(bytes);
    // data() would copy bytes that are shared; the parse writes into them.
    if (!tree.document.load_buffer_inplace(tree.bytes.data(), static_cast<size_t>(tree.bytes.size()), parseOptions))
        return std::nullopt;
    tree.resolveNamespaces();
    return parsed;
}

XmlElement XmlDocument::root() const
{
    return XmlElement(_tree->document.document_element().internal_object(), _tree.get());
}

} // namespace kelvane
