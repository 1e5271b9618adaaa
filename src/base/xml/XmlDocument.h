#pragma once

#include "base/xml/XmlElement.h"

#include <QByteArrayView>

#include <memory>
#include <optional>

namespace pugi {
class xml_document;
}

namespace kelvane {

/// A parsed XML text. Copies share it.
///
/// It accepts what real servers send although XML 1.0 forbids it (control characters, an attribute that stands twice)
/// and expands no entities but the predefined ones.
class XmlDocument
{
public:
    /// Nothing when the bytes are not XML.
    static std::optional<XmlDocument> parse(QByteArrayView bytes);

    XmlElement root() const;

private:
    XmlDocument();

    std::shared_ptr<pugi::xml_document> _document;
};

} // namespace kelvane
