#pragma once

#include <QString>

#include <pugixml.hpp>

namespace kelvane::standin {

inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline std::string utf8(const QString& value)
{
    return value.toStdString();
}

/// Appends the attribute even when one of that name exists: some rows of real servers repeat one.
inline void setAttribute(pugi::xml_node node, const QString& name, const QString& value)
{
    node.append_attribute(utf8(name).c_str()).set_value(utf8(value).c_str());
}

inline pugi::xml_node addElement(pugi::xml_node parent, const char* name, const QString& content = {})
{
    pugi::xml_node child = parent.append_child(name);
    if (!content.isEmpty())
        child.text().set(utf8(content).c_str());
    return child;
}

/// The local name of an element, without its prefix.
inline QString localName(pugi::xml_node node)
{
    const QString name = text(node.name());
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

/// The namespace URI of the element, from the declarations on it and its ancestors.
QString namespaceOf(pugi::xml_node node);

/// The first child element with the local name and namespace.
pugi::xml_node childNamed(pugi::xml_node parent, const QString& name, const QString& uri);

/// The XML text of the node, without declarations or indentation.
QString serialize(pugi::xml_node node);

} // namespace kelvane::standin
