/*
 * Feeds the grid with rows that are rendered as soon as they arrive. GridVisualization turns a
 * page of items into cell data, lets the presenter fill each row and hands the page to GridRows,
 * which owns the rows and announces removals and insertions to the view. When more items are to
 * follow, the page ends in a paging row without an item, which the next appended page replaces.
 * setColumns has to run before setData, because rows take the column names when they are built.
 */
#include "ui/visualizations/GridVisualization.h"

#include "base/texts/LocaleResourceBundleLocator.h"

namespace kelvane {

GridRows::GridRows(QObject* parent)
    : QAbstractListModel(parent)
{}

void GridRows::clear()
{
    beginResetModel();
    _rows.clear();
    endResetModel();
}

void GridRows::append(std::vector<std::unique_ptr<GridCellData>> rows, bool dropPagingRow)
{
    // The removal is finished before the insertion begins, so first counts without the paging row:
    // 20 items and a paging row shrink to 20 rows, and a page of 10 goes in at 20 to 29.
    if (dropPagingRow && !_rows.empty() && _rows.back()->moreItems()) {
        const int last = int(_rows.size()) - 1;
        beginRemoveRows({}, last, last);
        _rows.pop_back();
        endRemoveRows();
    }
    // The insertion range includes its last row, so an empty page would give an end below its
    // start.
    if (rows.empty())
        return;
    const int first = int(_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (auto& row : rows)
        _rows.push_back(std::move(row));
    endInsertRows();
}

const GridCellData* GridRows::rowAt(int row) const
{
    return row >= 0 && row < int(_rows.size()) ? _rows[row].get() : nullptr;
}

int GridRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant GridRows::data(const QModelIndex& index, int role) const
{
    const GridCellData* row = rowAt(index.row());
    if (!row)
        return {};
    switch (role) {
    case ImageRole:
        return row->img();
    case CheckOutRole:
        return row->checkoutImg();
    case MoreItemsRole:
        return row->moreItems();
    case TextsRole:
        return row->texts();
    default:
        return {};
    }
}

QHash<int, QByteArray> GridRows::roleNames() const
{
    return {{ImageRole, "img"}, {CheckOutRole, "checkoutImg"}, {MoreItemsRole, "moreItems"}, {TextsRole, "texts"}};
}

GridVisualization::GridVisualization(QObject* parent)
    : VisualizationBase(parent)
    , _rows(new GridRows(this))
{}

void GridVisualization::setStageWidth(double width)
{
    if (qFuzzyCompare(_stageWidth, width))
        return;
    _stageWidth = width;
    Q_EMIT stageWidthChanged();
}

void GridVisualization::setViewWidth(double width)
{
    if (qFuzzyCompare(_viewWidth, width))
        return;
    _viewWidth = width;
    Q_EMIT stageWidthChanged();
}

void GridVisualization::setColumns(const QStringList& names, const QList<int>& widths)
{
    _allNames = names;
    _names = names.mid(1);
    _widths.clear();
    // Starts at 1 to skip the icon column, so _widths lines up with _names. Three names with
    // widths {40, 200} give {200, 150}: the missing third width falls back to the default, as zero
    // or a negative one would.
    for (qsizetype i = 1; i < names.size(); ++i) {
        const int width = i < widths.size() ? widths.at(i) : 0;
        _widths.append(width > 0 ? width : DEFAULT_COLUMN_WIDTH);
    }
    Q_EMIT columnsChanged();
}

void GridVisualization::setData(const KelvaneItems& items, bool append, bool hasMoreItems)
{
    if (!append)
        _rows->clear();
    std::vector<std::unique_ptr<GridCellData>> page;
    page.reserve(items.size() + 1);
    for (const KelvaneItemPtr& item : items) {
        auto row = std::make_unique<GridCellData>(_allNames, item);
        if (_presenter)
            _presenter->render(item, *row);
        page.push_back(std::move(row));
    }
    if (hasMoreItems) {
        // The paging row carries no item, so itemAt gives null for it.
        auto paging = std::make_unique<GridCellData>(_allNames, nullptr);
        paging->setImage(GridCellData::MORE_ITEMS, QString(), false);
        paging->setText(0, localized(u"nextItems"_qs), false, u"center"_qs);
        page.push_back(std::move(paging));
    }
    _rows->append(std::move(page), append);
}

void GridVisualization::showOptionsPopup(const QList<DialogOption>& options)
{
    showOptionsPopupBase(options);
}

KelvaneItemPtr GridVisualization::itemAt(int row) const
{
    const GridCellData* data = _rows->rowAt(row);
    return data ? data->item() : nullptr;
}

bool GridVisualization::isPagingRow(int row) const
{
    const GridCellData* data = _rows->rowAt(row);
    return data && data->moreItems();
}

} // namespace kelvane
