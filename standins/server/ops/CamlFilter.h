#pragma once

#include "server/ops/RowWriter.h"

namespace kelvane::standin {

/// Decides whether an item meets a CAML condition: the content of a Where element.
class CamlFilter
{
public:
    /// rows gives the item's values; it must write dates in UTC.
    CamlFilter(const ListModel& list, const RowWriter& rows, const FieldValues& values);

    /// Throws a SoapFault for a condition that names no field of the list or uses an unknown operator.
    bool matches(pugi::xml_node where, const ItemRecord& item) const;

private:
    bool evaluate(pugi::xml_node condition, const ItemRecord& item) const;
    bool compare(const QString& op, pugi::xml_node condition, const ItemRecord& item) const;

    const ListModel& _list;
    const RowWriter& _rows;
    const FieldValues& _values;
};

} // namespace kelvane::standin
