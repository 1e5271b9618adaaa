#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// The rows of a screen's list, each a map that its delegate reads as `modelData`. Replacing one row redraws that
/// row alone: the list keeps its place and the rows around it.
class RowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a screen")

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// All rows anew: the list is built again.
    void setRows(const QVariantList& rows);
    /// One row anew, at a position that exists.
    void setRow(int position, const QVariant& row);
    const QVariantList& rows() const { return _rows; }

private:
    QVariantList _rows;
};

} // namespace kelvane
