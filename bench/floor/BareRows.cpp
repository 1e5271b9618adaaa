#include "floor/BareRows.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvane::bench {

struct BareRows::State
{
    pugi::xml_document document;
    pugi::xml_node row;
    // As any careful reader would: each of the few dozen names made into a text once.
    std::unordered_map<std::string_view, QString> names;
    std::vector<std::pair<const QString*, const char*>> entries;
};

BareRows::BareRows(QByteArray& bytes)
    : _state(std::make_unique<State>())
{
    if (!_state->document.load_buffer_inplace(bytes.data(), size_t(bytes.size())))
        qFatal("The answer is not XML");
    // Envelope, Body, GetListItemsResponse, GetListItemsResult, listitems, rs:data, the first z:row.
    pugi::xml_node node = _state->document.document_element();
    for (int level = 0; level < 6; ++level)
        node = node.first_child();
    _state->row = node;
}

BareRows::~BareRows() = default;

bool BareRows::next(QVariantMap& map)
{
    pugi::xml_node& row = _state->row;
    if (!row)
        return false;
    auto& entries = _state->entries;
    entries.clear();
    for (const pugi::xml_attribute attribute : row.attributes()) {
        const std::string_view name = attribute.name();
        auto known = _state->names.find(name);
        if (known == _state->names.end())
            known = _state->names.emplace(name, QString::fromUtf8(name.data(), qsizetype(name.size()))).first;
        entries.emplace_back(&known->second, attribute.value());
    }
    std::ranges::sort(entries, [](const auto& a, const auto& b) { return *a.first < *b.first; });
    map.clear();
    for (const auto& [name, value] : entries)
        map.insert(map.cend(), *name, QString::fromUtf8(value));
    row = row.next_sibling();
    return true;
}

} // namespace kelvane::bench
