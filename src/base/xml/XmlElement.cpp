#include "base/xml/XmlElement.h"

#include "base/xml/QualifiedName.h"
#include "base/xml/XmlTree.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvane {
namespace {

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
    if (!_tree)
        return {};
    return _tree->namespaces.of(_node);
}

bool XmlElement::is(std::string_view uri, std::string_view name) const
{
    return pugi::xml_node(_node).type() == pugi::node_element && localName() == name && namespaceUri() == uri;
}

XmlElement XmlElement::child(std::string_view uri, std::string_view name) const
{
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (const XmlElement element(node.internal_object(), _tree); element.is(uri, name))
            return element;
    }
    return {};
}

QList<XmlElement> XmlElement::children(std::string_view uri, std::string_view name) const
{
    QList<XmlElement> elements;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (const XmlElement element(node.internal_object(), _tree); element.is(uri, name))
            elements.append(element);
    }
    return elements;
}

QList<XmlElement> XmlElement::children() const
{
    QList<XmlElement> elements;
    for (const pugi::xml_node node : pugi::xml_node(_node)) {
        if (node.type() == pugi::node_element)
            elements.append(XmlElement(node.internal_object(), _tree));
    }
    return elements;
}

QList<XmlElement> XmlElement::descendants(std::string_view uri, std::string_view name, qsizetype limit) const
{
    return search(uri, name, limit, true);
}

QList<XmlElement> XmlElement::outermost(std::string_view uri, std::string_view name) const
{
    return search(uri, name, -1, false);
}

QList<XmlElement> XmlElement::search(std::string_view uri, std::string_view name, qsizetype limit,
                                     bool insideFound) const
{
    QList<XmlElement> found;
    const pugi::xml_node top(_node);
    pugi::xml_node node = top.first_child();
    while (node && found.size() != limit) {
        const XmlElement element(node.internal_object(), _tree);
        const bool match = element.is(uri, name);
        if (match)
            found.append(element);
        if ((insideFound || !match) && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling() && node.parent() != top)
            node = node.parent();
        node = node.next_sibling();
    }
    return found;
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
    // The rows of a row set name the same attributes in the same order: the plan made for one, which names to keep
    // and in what order they go into the map, serves the next while its names match. Each name is made into a text
    // once, and the map is filled in key order so that every insertion lands at its end.
    thread_local std::unordered_map<std::string, QString, NameHash, std::equal_to<>> names;
    thread_local std::vector<std::string> plannedNames;
    thread_local std::vector<std::pair<const QString*, size_t>> plan;
    thread_local std::vector<const char*> values;

    values.clear();
    bool planned = true;
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
        const size_t index = values.size();
        planned = planned && index < plannedNames.size() && plannedNames[index] == attribute.name();
        values.push_back(attribute.value());
    }
    if (!planned || values.size() != plannedNames.size()) {
        plannedNames.clear();
        plan.clear();
        for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
            const size_t index = plannedNames.size();
            plannedNames.emplace_back(attribute.name());
            const QualifiedName name(attribute.name());
            if (name.declaredPrefix())
                continue;
            auto known = names.find(name.local);
            if (known == names.end())
                known = names.emplace(std::string(name.local), toQString(name.local)).first;
            plan.emplace_back(&known->second, index);
        }
        // Stable, so that of two namesakes the first stays; namesakes share their text.
        std::ranges::stable_sort(plan, [](const auto& a, const auto& b) { return *a.first < *b.first; });
        plan.erase(
            std::unique(plan.begin(), plan.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
            plan.end());
    }
    // Filled as a standard map and handed over whole: each value's text is moved into its place, where QMap's insert
    // would copy it, and the copy of the value holding it, each copy and its release an atomic count.
    std::map<QString, QVariant> map;
    for (const auto& [name, index] : plan) {
        QVariant& value = map.emplace_hint(map.end(), *name, QVariant(QString()))->second;
        *static_cast<QString*>(value.data()) = toQString(values[index]);
    }
    return QVariantMap(std::move(map));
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
