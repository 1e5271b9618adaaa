#pragma once

#include "base/xml/NodeNamespaces.h"

#include <QByteArray>

#include <pugixml.hpp>

namespace kelvane {

/// What an XmlDocument holds: the bytes that it was parsed from, when it was parsed in place, the tree, and the
/// namespace of every element, resolved once so that no test of an element walks its ancestors.
struct XmlTree
{
    QByteArray bytes;
    pugi::xml_document document;
    NodeNamespaces namespaces;

    /// Fills `namespaces` in one walk over the tree, without recursion: nothing bounds the nesting of an answer.
    void resolveNamespaces();
};

} // namespace kelvane
