#pragma once

#include "presenters/visualizations/TableVisualizationPresenter.h"
#include "ui/visualizations/VisualizationBase.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace kelvane {

/// The rows of the table: one `ItemData` an item, then the paging row when there are more. A row's cell record is
/// made the first time the list asks for the row, so rows never shown are never rendered.
class TableRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the table's rows")

public:
    enum Role { KindRole = Qt::UserRole + 1, CellRole };

    explicit TableRows(QObject* parent = nullptr);

    void setPresenter(TableVisualizationPresenter* presenter) { _presenter = presenter; }
    /// The contract of the visualizations: replace, or drop the paging row and append.
    void setData(const KelvaneItems& items, bool append, bool hasMoreItems);
    bool hasPagingRow() const { return _paging; }
    /// The row's item; null for the paging row.
    KelvaneItemPtr itemAt(int row) const;
    /// The row's data, rendered when it is not yet; null for the paging row.
    ItemData* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<TableVisualizationPresenter> _presenter;
    std::vector<std::unique_ptr<ItemData>> _rows;
    bool _paging = false;
};

/// The table visualization: one cell a row, shaped by the item's kind, and the paging row last.
class TableVisualization : public kelvane::VisualizationBase, public ITableVisualizationView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the items screen")
    Q_PROPERTY(kelvane::TableRows* rows READ rows CONSTANT)
    Q_PROPERTY(QString rowSize READ rowSize NOTIFY rowSizeChanged)

public:
    explicit TableVisualization(QObject* parent = nullptr);

    TableRows* rows() const { return _tableData; }
    const QString& rowSize() const { return _rowSize; }

    // ITableVisualizationView
    void setData(const KelvaneItems& items, bool append, bool hasMoreItems) override;
    void setPresenter(TableVisualizationPresenter* presenter) override;
    void setRowSize(const QString& rowSize) override;
    void showOptionsPopup(const QList<DialogOption>& options) override;

Q_SIGNALS:
    void rowSizeChanged();

protected:
    VisualizationPresenterBase* presenter() const override { return _presenter; }
    KelvaneItemPtr itemAt(int row) const override { return _tableData->itemAt(row); }
    bool isPagingRow(int row) const override;
    QString layoutFile() const override { return u"visualizations/TableVisualizationLayout.qml"_qs; }

private:
    TableRows* _tableData;
    QPointer<TableVisualizationPresenter> _presenter;
    QString _rowSize = ITableVisualizationView::ROW_SIZE_NORMAL;
};

} // namespace kelvane
