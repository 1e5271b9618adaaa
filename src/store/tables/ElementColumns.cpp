#include "store/tables/ElementColumns.h"

#include "domain/storage/StoredRecords.h"

namespace kelvane {

void bindKeys(SqlStatement& statement, const KelvaneElement& element)
{
    statement.bind(":key1", element.key1)
        .bind(":key2", element.key2)
        .bind(":key3", element.key3)
        .bind(":key4", element.key4)
        .bind(":key5", element.key5);
}

void readKeys(const SqlStatement& statement, int first, KelvaneElement& element)
{
    element.key1 = statement.optionalText(first);
    element.key2 = statement.optionalText(first + 1);
    element.key3 = statement.optionalText(first + 2);
    element.key4 = statement.optionalText(first + 3);
    element.key5 = statement.optionalText(first + 4);
}

AttributesPtr readAttributes(const SqlStatement& statement, int column)
{
    AttributesPtr attributes;
    if (!statement.isNull(column))
        attributes = StoredRecords::read<AttributesPtr>(statement.blob(column));
    // The records derive their members from a map; a stored null gives them one without entries.
    return attributes ? attributes : std::make_shared<Attributes>();
}

} // namespace kelvane
