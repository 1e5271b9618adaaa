#pragma once

#include "base/xml/XmlElement.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>

namespace kelvane {

struct XmlTree;

/// A parsed XML text. Copies share it.
///
/// It accepts what real servers send although XML 1.0 forbids it (control characters, an attribute that stands twice)
/// and expands no entities but the predefined ones. Any depth of nesting is read, walked and written without
/// recursion.
class XmlDocument
{
public:
    /// Nothing when the bytes are not XML.
    static std::optional<XmlDocument> parse(QByteArrayView bytes);
    /// The same, parsing the bytes where they are: the document keeps them and changes them, and costs no copy of
    /// them when nothing else shares them.
    static std::optional<XmlDocument> parseInPlace(QByteArray bytes);

    XmlElement root() const;

private:
    XmlDocument();

    std::shared_ptr<XmlTree> _tree;
};

} // namespace kelvane
