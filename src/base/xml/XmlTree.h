#pragma once

#include <QByteArray>

#include <pugixml.hpp>

#include <string_view>
#include <unordered_map>

namespace kelvane {

/// What an XmlDocument holds: the bytes that it was parsed from, when it was parsed in place, the tree, and the
/// namespace of every element, resolved once so that no test of an element walks its ancestors.
struct XmlTree
{
    QByteArray bytes;
    pugi::xml_document document;
    std::unordered_map<const pugi::xml_node_struct*, std::string_view> namespaces;

    /// Fills `namespaces` in one walk over the tree, without recursion: nothing bounds the nesting of an answer.
    void resolveNamespaces();
};

} // namespace kelvane
