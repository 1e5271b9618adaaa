#include "base/xml/XmlDocument.h"

#include <pugixml.hpp>

namespace kelvane {

XmlDocument::XmlDocument()
    : _document(std::make_shared<pugi::xml_document>())
{}

std::optional<XmlDocument> XmlDocument::parse(QByteArrayView bytes)
{
    XmlDocument parsed;
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!parsed._document->load_buffer(bytes.data(), static_cast<size_t>(bytes.size()), options))
        return std::nullopt;
    return parsed;
}

XmlElement XmlDocument::root() const
{
    return XmlElement(_document->document_element().internal_object());
}

} // namespace kelvane
