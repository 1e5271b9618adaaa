#include "base/xml/NodeNamespaces.h"

#include <algorithm>
#include <functional>

namespace kelvane {
namespace {

// Addresses of different blocks are compared as std::less does, which orders all pointers.
const std::less<const pugi::xml_node_struct*> before;

} // namespace

void NodeNamespaces::set(const pugi::xml_node_struct* node, std::string_view uri)
{
    if (_runs.empty() || !before(_entries.back().node, node))
        _runs.push_back({_entries.size(), _entries.size()});
    _entries.push_back({node, uri});
    ++_runs.back().end;
}

void NodeNamespaces::seal()
{
    std::ranges::sort(_runs, before, [this](const Run& run) { return _entries[run.begin].node; });
    for (size_t i = 1; i < _runs.size(); ++i) {
        if (before(_entries[_runs[i].begin].node, _entries[_runs[i - 1].end - 1].node)) {
            std::ranges::sort(_entries, before, &Entry::node);
            _runs = {{0, _entries.size()}};
            return;
        }
    }
}

std::string_view NodeNamespaces::of(const pugi::xml_node_struct* node) const
{
    // The last run that begins at or before the node, then the node within it.
    const auto run =
        std::ranges::upper_bound(_runs, node, before, [this](const Run& each) { return _entries[each.begin].node; });
    if (run == _runs.begin())
        return {};
    const auto first = _entries.begin() + std::prev(run)->begin;
    const auto last = _entries.begin() + std::prev(run)->end;
    const auto found = std::lower_bound(
        first, last, node, [](const Entry& entry, const auto* wanted) { return before(entry.node, wanted); });
    return found != last && found->node == node ? found->uri : std::string_view();
}

} // namespace kelvane
