#pragma once

#include "presenters/visualizations/GridVisualizationPresenter.h"
#include "ui/visualizations/VisualizationBase.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace kelvane {

/// The rows of the grid, each rendered when its page arrives; the paging row, when there is one, is last.
class GridRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the grid's rows")

public:
    enum Role { ImageRole = Qt::UserRole + 1, CheckOutRole, MoreItemsRole, TextsRole };

    explicit GridRows(QObject* parent = nullptr);

    void append(std::vector<std::unique_ptr<GridCellData>> rows, bool dropPagingRow);
    void clear();
    const GridCellData* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<std::unique_ptr<GridCellData>> _rows;
};

/// The grid visualization: an icon column and a text column per field of the list view, 50 pixels a row.
class GridVisualization : public kelvane::VisualizationBase, public IGridVisualizationView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the items screen")
    Q_PROPERTY(kelvane::GridRows* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList columnNames READ columnNames NOTIFY columnsChanged)
    Q_PROPERTY(QList<int> columnWidths READ columnWidths NOTIFY columnsChanged)
    Q_PROPERTY(double stageWidth READ stageWidth WRITE setStageWidth NOTIFY stageWidthChanged)
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY stageWidthChanged)

public:
    static constexpr int ROW_HEIGHT = 50;
    static constexpr int HEADER_HEIGHT = 30;
    /// A field column without a width of its own.
    static constexpr int DEFAULT_COLUMN_WIDTH = 150;

    explicit GridVisualization(QObject* parent = nullptr);

    GridRows* rows() const { return _rows; }
    /// The text columns' names (display names), without the icon column.
    const QStringList& columnNames() const { return _names; }
    const QList<int>& columnWidths() const { return _widths; }
    double stageWidth() const { return _stageWidth; }
    void setStageWidth(double width);
    double viewWidth() const { return _viewWidth; }
    void setViewWidth(double width);

    // IGridVisualizationView
    void setColumns(const QStringList& names, const QList<int>& widths) override;
    void setData(const KelvaneItems& items, bool append, bool hasMoreItems) override;
    void setGridVisualization(GridVisualizationPresenter* presenter) override { _presenter = presenter; }
    void showOptionsPopup(const QList<DialogOption>& options) override;

Q_SIGNALS:
    void columnsChanged();
    void stageWidthChanged();

protected:
    VisualizationPresenterBase* presenter() const override { return _presenter; }
    KelvaneItemPtr itemAt(int row) const override;
    bool isPagingRow(int row) const override;
    QString layoutFile() const override { return u"visualizations/GridVisualizationLayout.qml"_qs; }
    double customPosition() const override { return _stageWidth - _viewWidth / 2; }

private:
    GridRows* _rows;
    QPointer<GridVisualizationPresenter> _presenter;
    /// All column names, the icon column's first, as rows keep them.
    QStringList _allNames;
    QStringList _names;
    QList<int> _widths;
    double _stageWidth = 0;
    double _viewWidth = 0;
};

} // namespace kelvane
