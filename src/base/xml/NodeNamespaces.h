#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvane {

/// The namespace of each element of a tree by its node: one table of open addressing, filled once and then only
/// read, so that an element costs no allocation of its own and a look-up a probe or two.
class NodeNamespaces
{
public:
    /// Sets the namespace of a node that is not in the table yet.
    void add(const pugi::xml_node_struct* node, std::string_view uri)
    {
        if ((_count + 1) * 2 > _slots.size())
            grow();
        place(node, uri);
        ++_count;
    }

    /// The node's namespace; empty when the node is not in the table.
    std::string_view find(const pugi::xml_node_struct* node) const
    {
        if (_slots.empty())
            return {};
        for (size_t index = slotOf(node);; index = (index + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[index];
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

    size_t slotOf(const pugi::xml_node_struct* node) const
    {
        // Fibonacci hashing: nodes lie a few dozen bytes apart, and the multiplication spreads them over the table.
        return size_t((std::uintptr_t(node) * 0x9E3779B97F4A7C15ULL) >> _shift);
    }

    void place(const pugi::xml_node_struct* node, std::string_view uri)
    {
        size_t index = slotOf(node);
        while (_slots[index].node)
            index = (index + 1) & (_slots.size() - 1);
        _slots[index] = {node, uri};
    }

    void grow()
    {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
        _shift = 64;
        for (size_t size = _slots.size(); size > 1; size /= 2)
            --_shift;
        for (const Slot& slot : old)
            if (slot.node)
                place(slot.node, slot.uri);
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
    int _shift = 64;
};

} // namespace kelvane
