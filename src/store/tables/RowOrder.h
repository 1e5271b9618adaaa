#pragma once

#include "store/sql/SqlStatement.h"

#include <QList>
#include <QString>

#include <vector>

namespace kelvane {

/// One term of an order: an expression of fixed column names only, compared as SQLite's ORDER BY compares it.
struct SortTerm
{
    QString expression;
    /// Texts compare by SQLite's NOCASE collation, which folds the ASCII letters alone; else byte by byte.
    bool noCase = false;
    bool ascending = true;
};

/// Puts the rows of a query in the order of its terms, ties broken by row id, exactly as SQLite's ORDER BY would,
/// without asking SQLite to sort: for a list of tens of thousands of rows its sorter costs a quarter of reading them.
///
/// Values compare as SQLite compares them: NULL first, then numbers by value (whole and real numbers alike), then
/// texts by the term's collation, then blobs byte by byte; a descending term turns that round.
class RowOrder
{
public:
    explicit RowOrder(std::vector<SortTerm> terms);

    /// The select list the rows are read with: the row id, then each term's expression.
    QString columns(const QString& rowId) const;
    /// The same order as an ORDER BY clause.
    QString orderBy(const QString& rowId) const;

    /// Steps through the statement, whose columns are `columns`, and gives its row ids in order.
    QList<qint64> sorted(SqlStatement& rows) const;

private:
    std::vector<SortTerm> _terms;
};

} // namespace kelvane
