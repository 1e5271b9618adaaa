#pragma once

#include "base/xml/NodeNamespaces.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <vector>

namespace kelvane {

/// What an XmlDocument holds: the bytes that it was parsed from, when it was parsed in place, the tree, and the
/// namespace of every element, resolved once so that no test of an element walks its ancestors.
struct XmlTree
{
    QByteArray bytes;
    pugi::xml_document document;
    NodeNamespaces namespaces;

    /// Parses `bytes` where they are, writing into them, and fills `namespaces`. False when they are not XML.
    bool parse(unsigned options);

private:
    /// Fills `namespaces` in one walk over the tree, without recursion: nothing bounds the nesting of an answer.
    /// `declarations` are where "xmlns" stood in the text before the parse, in order.
    void resolveNamespaces(const std::vector<const char*>& declarations);
};

} // namespace kelvane
