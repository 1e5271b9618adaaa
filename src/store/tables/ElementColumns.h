#pragma once

#include "domain/records/KelvaneElement.h"
#include "store/sql/SqlStatement.h"

namespace kelvane {

/// The five free key columns that webs, lists and items share, bound as ":key1" to ":key5".
void bindKeys(SqlStatement& statement, const KelvaneElement& element);
/// From five columns in a row, starting at `first`.
void readKeys(const SqlStatement& statement, int first, KelvaneElement& element);

/// The attribute map of a byte column; an empty map for NULL.
AttributesPtr readAttributes(const SqlStatement& statement, int column);

} // namespace kelvane
