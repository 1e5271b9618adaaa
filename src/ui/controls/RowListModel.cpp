/*
 * Serves a list of values under a single role, with a reset for a new list and a narrow change
 * signal for one row.
 */
#include "ui/controls/RowListModel.h"

namespace kelvane {

int RowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    // Another role or an index outside the list gives an empty value, so at() below stays within
    // range.
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return _rows.at(index.row());
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

void RowListModel::setRows(const QVariantList& rows)
{
    beginResetModel();
    _rows = rows;
    endResetModel();
}

void RowListModel::setRow(int position, const QVariant& row)
{
    // The caller must ensure the range: release builds usually drop this check.
    Q_ASSERT(position >= 0 && position < _rows.size());
    _rows[position] = row;
    const QModelIndex changed = index(position);
    Q_EMIT dataChanged(changed, changed, {Qt::UserRole});
}

} // namespace kelvane
