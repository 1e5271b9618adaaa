#pragma once

#include "store/sql/SqlStatement.h"

#include <QList>
#include <QString>

#include <memory>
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

/// The row ids of a query in the order of its terms, put in order only as far as they are asked for: the first page
/// of a long list costs a partial sort, and the rest is sorted once, when a page after it is asked for.
class OrderedRows
{
public:
    OrderedRows();
    OrderedRows(OrderedRows&&) noexcept;
    OrderedRows& operator=(OrderedRows&&) noexcept;
    ~OrderedRows();

    qsizetype size() const;
    /// The row ids in order from first on, at most count of them.
    QList<qint64> range(qsizetype first, qsizetype count);

private:
    friend class RowOrder;
    struct Rows;
    std::unique_ptr<Rows> _rows;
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

    /// Steps through the statement, whose columns are `columns`, and keeps its rows for putting them in order.
    OrderedRows read(SqlStatement& rows) const;

private:
    std::vector<SortTerm> _terms;
};

} // namespace kelvane
