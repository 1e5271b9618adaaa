#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

namespace kelvane {

struct XmlTree;

/// An element of an XmlDocument, valid while that lives. Elements are matched by namespace and local name, never by
/// prefix; an empty namespace means none.
///
/// A missing element is a null one, which has no children, attributes or text, so lookups can be chained. Testing
/// an element's name and namespace costs the same at any depth.
class XmlElement
{
public:
    XmlElement() = default;

    explicit operator bool() const { return _node != nullptr; }

    std::string_view localName() const;
    std::string_view namespaceUri() const;
    bool is(std::string_view uri, std::string_view name) const;

    /// The first direct child of this name.
    XmlElement child(std::string_view uri, std::string_view name) const;
    /// The direct children of this name, in document order.
    QList<XmlElement> children(std::string_view uri, std::string_view name) const;
    QList<XmlElement> children() const;
    /// The elements of this name below this one, at any depth, in document order, at most `limit` of them (-1: all).
    /// The time is linear in the size of the subtree, whatever its depth.
    QList<XmlElement> descendants(std::string_view uri, std::string_view name, qsizetype limit = -1) const;
    /// The elements of this name below this one that lie inside no other of them, in document order: what is inside
    /// one that is found is not searched. The time is linear in the size of what is searched.
    QList<XmlElement> outermost(std::string_view uri, std::string_view name) const;

    /// The attribute of this local name. Where one stands twice, the first counts.
    std::optional<QString> attribute(std::string_view name) const;
    /// Every attribute's text by its local name, without the namespace declarations.
    QVariantMap attributes() const;

    /// The text and CDATA directly inside the element.
    QString text() const;
    /// The element's content as XML text.
    QString innerXml() const;

private:
    friend class XmlDocument;
    /// The walk of `descendants` and `outermost`, without recursion; `insideFound`: whether to search inside a match.
    QList<XmlElement> search(std::string_view uri, std::string_view name, qsizetype limit, bool insideFound) const;

    XmlElement(pugi::xml_node_struct* node, const XmlTree* tree)
        : _node(node)
        , _tree(tree)
    {}

    pugi::xml_node_struct* _node = nullptr;
    const XmlTree* _tree = nullptr;
};

} // namespace kelvane
