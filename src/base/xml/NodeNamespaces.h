#pragma once

#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace kelvane {

/// The namespace of each element of a tree, found by the element's address. The elements are set once each, in the
/// order of the document, which is the order in which the parser made them: within each block of the parser's
/// memory their addresses rise. So the entries are kept in that order, without an allocation for each, as runs of
/// rising addresses; `seal` puts the runs in the order of their first addresses, and a search finds the run and then
/// the entry. Should two runs' addresses interleave, the entries are sorted whole instead.
class NodeNamespaces
{
public:
    /// Sets the namespace of `node`, which has none yet. Before `seal`.
    void set(const pugi::xml_node_struct* node, std::string_view uri);
    /// Makes the entries searchable, once all are set.
    void seal();

    /// The namespace set for `node`; empty where none was. After `seal`.
    std::string_view of(const pugi::xml_node_struct* node) const;

private:
    struct Entry
    {
        const pugi::xml_node_struct* node;
        std::string_view uri;
    };
    /// Entries [begin, end) of `_entries`, their addresses rising.
    struct Run
    {
        size_t begin;
        size_t end;
    };

    std::vector<Entry> _entries;
    std::vector<Run> _runs;
};

} // namespace kelvane
