#include "base/xml/XmlElement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvane {
namespace {

struct QualifiedName
{
    explicit QualifiedName(std::string_view name)
    {
        const size_t colon = name.find(':');
        if (colon != std::string_view::npos)
            prefix = name.substr(0, colon);
        local = name.substr(colon + 1);
    }

    /// For a namespace declaration, the prefix that it declares: empty for the default namespace.
    std::optional<std::string_view> declaredPrefix() const
    {
        if (prefix == "xmlns")
            return local;
        if (prefix.empty() && local == "xmlns")
            return prefix;
        return std::nullopt;
    }

    std::string_view prefix;
    std::string_view local;
};

/// Hashes names by their bytes, so that a view finds a stored name without a copy.
struct NameHash
{
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

std::string_view XmlElement::localName() const
{
    return QualifiedName(pugi::xml_node(_node).name()).local;
}

std::string_view XmlElement::namespaceUri() const
{
    const std::string_view prefix = QualifiedName(pugi::xml_node(_node).name()).prefix;
    for (pugi::xml_node scope(_node); scope; scope = scope.parent()) {
        for (const pugi::xml_attribute attribute : scope.attributes()) {
            if (attribute.name()[0] == 'x' && QualifiedName(attribute.name()).declaredPrefix() == prefix)
                return attribute.value();
        }
    }
    return {};
}

bool XmlElement::is(std::string_view uri, std::string_view name) const
{
    return pugi::xml_node(_node).type() == pugi::node_element && localName() == name && namespaceUri() == uri;
}

XmlElement XmlElement::child(std::string_view uri, std::string_view name) const
{
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (const XmlElement element(node.internal_object()); element.is(uri, name))
            return element;
    }
    return {};
}

QList<XmlElement> XmlElement::children(std::string_view uri, std::string_view name) const
{
    QList<XmlElement> elements = children();
    elements.removeIf([&](const XmlElement& element) { return !element.is(uri, name); });
    return elements;
}

QList<XmlElement> XmlElement::children() const
{
    QList<XmlElement> elements;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (node.type() == pugi::node_element)
            elements.append(XmlElement(node.internal_object()));
    }
    return elements;
}

std::optional<QString> XmlElement::attribute(std::string_view name) const
{
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
        if (const QualifiedName found(attribute.name()); found.local == name && !found.declaredPrefix())
            return toQString(attribute.value());
    }
    return std::nullopt;
}

QVariantMap XmlElement::attributes() const
{
    // A row set repeats the same few dozen names thousands of times: each is made into a text once, and the map is
    // filled in key order so that every insertion lands at its end.
    thread_local std::unordered_map<std::string, QString, NameHash, std::equal_to<>> names;
    std::vector<std::pair<const QString*, const char*>> entries;
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
        const QualifiedName name(attribute.name());
        if (name.declaredPrefix())
            continue;
        auto known = names.find(name.local);
        if (known == names.end())
            known = names.emplace(std::string(name.local), toQString(name.local)).first;
        entries.emplace_back(&known->second, attribute.value());
    }
    // Stable, so that of two namesakes the first stays.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return *a.first < *b.first; });
    QVariantMap map;
    for (const auto& [name, value] : entries)
        if (map.isEmpty() || map.lastKey() != *name)
            map.insert(map.cend(), *name, toQString(value));
    return map;
}

QString XmlElement::text() const
{
    QString text;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += toQString(node.value());
    }
    return text;
}

QString XmlElement::innerXml() const
{
    std::ostringstream xml;
    for (const pugi::xml_node node : pugi::xml_node(_node))
        node.print(xml, "", pugi::format_raw, pugi::encoding_utf8);
    return toQString(xml.view());
}

} // namespace kelvane
