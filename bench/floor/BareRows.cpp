#include "floor/BareRows.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvane::bench {

struct BareRows::State
{
    pugi::xml_document document;
    pugi::xml_node row;
    // As any careful reader would: each of the few dozen names made into a text once, and the order in which one
    // row's names go into its map kept for the next rows while they name the same attributes in the same order.
    std::unordered_map<std::string_view, QString> names;
    std::vector<std::string_view> plannedNames;
    std::vector<std::pair<const QString*, size_t>> plan;
    std::vector<const char*> values;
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
    State& state = *_state;
    state.values.clear();
    bool planned = true;
    for (const pugi::xml_attribute attribute : row.attributes()) {
        const size_t index = state.values.size();
        planned = planned && index < state.plannedNames.size() && state.plannedNames[index] == attribute.name();
        state.values.push_back(attribute.value());
    }
    if (!planned || state.values.size() != state.plannedNames.size()) {
        state.plannedNames.clear();
        state.plan.clear();
        for (const pugi::xml_attribute attribute : row.attributes()) {
            const std::string_view name = attribute.name();
            auto known = state.names.find(name);
            if (known == state.names.end())
                known = state.names.emplace(name, QString::fromUtf8(name.data(), qsizetype(name.size()))).first;
            state.plan.emplace_back(&known->second, state.plannedNames.size());
            state.plannedNames.push_back(name);
        }
        std::ranges::sort(state.plan, [](const auto& a, const auto& b) { return *a.first < *b.first; });
    }
    // Filled as a standard map and handed over whole, each text moved into its place: QMap's insert would copy it.
    std::map<QString, QVariant> filled;
    for (const auto& [name, index] : state.plan) {
        QVariant& value = filled.emplace_hint(filled.end(), *name, QVariant(QString()))->second;
        *static_cast<QString*>(value.data()) = QString::fromUtf8(state.values[index]);
    }
    map = QVariantMap(std::move(filled));
    row = row.next_sibling();
    return true;
}

} // namespace kelvane::bench
