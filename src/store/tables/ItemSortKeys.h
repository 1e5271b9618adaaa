#pragma once

#include "domain/records/KelvaneItem.h"
#include "store/tables/RowOrder.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kelvane {

/// The sort keys of stored items, columns order1 to order5, and the order in which a page reads them.
///
/// The keys hold an item's values of the first five sort fields of its list's sync view. A page sorts the i-th
/// key by the i-th sort entry of the view it is read with: as a number for the field types that hold numbers, as
/// text for all others, folders first and ties broken by row id, so that pages neither repeat nor skip rows. A date
/// is kept as the day shown for a day alone ("2014-09-04", the same in every zone) and as its UTC moment otherwise.
struct ItemSortKeys
{
    static constexpr int count = 5;
    using Keys = std::array<std::optional<QString>, count>;

    /// The item's keys; all null when the list has no view of its sync view's name.
    static Keys of(const KelvaneItem& item, const KelvaneList& list);

    /// The terms of the order for reading with the view, or folders first alone without one; ties go by row id.
    /// Made from fixed column names only.
    static std::vector<SortTerm> terms(const KelvaneList& list, const KelvaneView* view);

    /// Whether values of the field sort as numbers.
    static bool isNumeric(const KelvaneField& field);
};

} // namespace kelvane
