#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvane {

/// The namespace of each element of a tree, found by the element's address. An answer holds thousands of elements,
/// each set once and asked for by every test of its name: an open table of addresses, without an allocation for
/// each element.
class NodeNamespaces
{
public:
    /// Sets the namespace of `node`, which has none yet.
    void set(const pugi::xml_node_struct* node, std::string_view uri)
    {
        if (2 * (_count + 1) > _slots.size())
            grow();
        place(node, uri);
    }

    /// The namespace set for `node`; empty where none was.
    std::string_view of(const pugi::xml_node_struct* node) const
    {
        if (_slots.empty())
            return {};
        for (size_t at = slotOf(node);; at = (at + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[at];
            if (slot.node == node)
                return slot.uri;
            if (!slot.node)
                return {};
        }
    }

private:
    struct Slot
    {
        const pugi::xml_node_struct* node = nullptr;
        std::string_view uri;
    };

    /// Multiplicative hashing: the top bits of the address times a large odd constant, as many as the table needs.
    size_t slotOf(const pugi::xml_node_struct* node) const
    {
        return size_t((std::uintptr_t(node) * 0x9E3779B97F4A7C15ULL) >> _shift);
    }

    void place(const pugi::xml_node_struct* node, std::string_view uri)
    {
        size_t at = slotOf(node);
        while (_slots[at].node)
            at = (at + 1) & (_slots.size() - 1);
        _slots[at] = {node, uri};
        ++_count;
    }

    void grow()
    {
        const std::vector<Slot> old = std::exchange(_slots, {});
        const size_t size = old.empty() ? 64 : 2 * old.size();
        _slots.assign(size, Slot{});
        _shift = 64;
        for (size_t bits = size; bits > 1; bits >>= 1)
            --_shift;
        _count = 0;
        for (const Slot& slot : old)
            if (slot.node)
                place(slot.node, slot.uri);
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
    int _shift = 64;
};

} // namespace kelvane
