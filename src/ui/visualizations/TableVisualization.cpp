/*
 * Feeds the table of items and has a row rendered only when it is read. TableRows keeps one
 * ItemData per item; rowAt asks the presenter to render a row that has no record yet, and later
 * reads use the stored record again. data() turns the record into a map through cellOf, which gets
 * icon addresses and one-line texts from the helpers above it. The paging row is not stored: the
 * flag _paging adds one to rowCount and places that row after the last item. The presenter must be
 * set before rows are read, or they come out with kind "none".
 */
#include "ui/visualizations/TableVisualization.h"

#include "domain/util/Utilities.h"
#include "presenters/icons/Utils.h"

#include <QVariantMap>

namespace kelvane {

namespace {

QString iconAddress(const QString& imageId)
{
    return u"qrc"_qs + Utils::getImageFile(imageId);
}

/// The picture of an icon id, or of its default; whether the first exists is looked up once a run.
QString resolvedIcon(const QString& imageId, const QString& defaultImageId)
{
    // Only the yes or no is kept, by imageId, so calls with different defaults share an entry and
    // still get their own default. No lock guards the table, so calls must stay on one thread.
    static QHash<QString, bool> known;
    auto found = known.find(imageId);
    if (found == known.end())
        found = known.insert(imageId, Utils::resolveImage(imageId, defaultImageId) == iconAddress(imageId));
    return found.value() ? iconAddress(imageId) : iconAddress(defaultImageId);
}

/// A text for a one-line field: line breaks and other control characters become blanks.
QString singleLine(QString text)
{
    // The text is a copy, so the caller's string is untouched. Characters are replaced one for
    // one: a carriage return and a line feed become two blanks.
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    return text;
}

/// A value as a details row draws it: rich text without its tags, on one line.
QString detailValue(const QString& value)
{
    // Tags go first and line breaks after, so breaks left between tags become blanks too. If the
    // removal yields no value, the row shows an empty text; a value that is not rich text keeps
    // its angle brackets.
    return singleLine(Utilities::showOnBrowser(value) ? Utilities::removeHtmlTags(value).value_or(QString()) : value);
}

/// What a renderer draws of a record, by its kind.
QVariantMap cellOf(const CellRecord& record)
{
    // The casts below are unchecked, so kind() must name the record's real class.
    switch (record.kind()) {
    case CellKind::Folder: {
        const auto& cell = static_cast<const TableCellData&>(record);
        return {
            {u"kind"_qs, u"folder"_qs}, {u"title"_qs, singleLine(cell.title)}, {u"icon"_qs, iconAddress(cell.image)}};
    }
    case CellKind::Common: {
        const auto& cell = static_cast<const CommonCellData&>(record);
        // subTitle is passed as it is, line breaks included, while the other texts are put on one
        // line.
        return {{u"kind"_qs, u"common"_qs},
                {u"title"_qs, singleLine(cell.title)},
                {u"subTitle"_qs, cell.subTitle},
                {u"created"_qs, singleLine(cell.created)},
                {u"versioning"_qs, singleLine(cell.versioning)},
                {u"checkedOut"_qs, cell.checkedOut},
                {u"iconInteraction"_qs, cell.iconInteractionEnabled},
                {u"icon"_qs, resolvedIcon(cell.staticImageId, cell.defaultImageId)}};
    }
    case CellKind::Details: {
        const auto& cell = static_cast<const DetailsCellData&>(record);
        QStringList names;
        QStringList values;
        // Every slot adds to both lists, even an empty one, so a name and its value share an
        // index.
        for (int i = 0; i < ICellWithDetailsCellView::SLOTS; ++i) {
            names.append(singleLine(cell.getName(i)));
            values.append(detailValue(cell.getValue(i)));
        }
        return {{u"kind"_qs, u"details"_qs},
                {u"title"_qs, singleLine(cell.label())},
                {u"companion"_qs, singleLine(cell.titleCompanion)},
                {u"names"_qs, names},
                {u"values"_qs, values},
                {u"icon"_qs, resolvedIcon(cell.staticImageId, cell.defaultImageId)}};
    }
    case CellKind::BlogPosts: {
        const auto& cell = static_cast<const BlogPostsCellData&>(record);
        return {{u"kind"_qs, u"blog"_qs},
                {u"title"_qs, singleLine(cell.title)},
                {u"body"_qs, cell.body},
                {u"footer"_qs, singleLine(cell.footer)},
                {u"icon"_qs, iconAddress(cell.image)}};
    }
    }
    return {};
}

} // namespace

TableRows::TableRows(QObject* parent)
    : QAbstractListModel(parent)
{}

void TableRows::setData(const KelvaneItems& items, bool append, bool hasMoreItems)
{
    if (!append) {
        beginResetModel();
        _rows.clear();
        _paging = false;
        for (const KelvaneItemPtr& item : items)
            _rows.push_back(std::make_unique<ItemData>(item));
        _paging = hasMoreItems;
        endResetModel();
        return;
    }
    // The rows shown stay as they are, records and all: only the paging row goes and the page follows.
    if (_paging) {
        // The paging row's index is the item count, as it is not in _rows: with 20 items it is row
        // 20. The flag changes between begin and end, because rowCount depends on it.
        const int last = int(_rows.size());
        beginRemoveRows({}, last, last);
        _paging = false;
        endRemoveRows();
    }
    const int first = int(_rows.size());
    // Items and the new paging row are announced as one range: after 20 rows, 10 items with more
    // to follow insert 20 to 30.
    const int extra = int(items.size()) + (hasMoreItems ? 1 : 0);
    if (extra == 0)
        return;
    beginInsertRows({}, first, first + extra - 1);
    for (const KelvaneItemPtr& item : items)
        _rows.push_back(std::make_unique<ItemData>(item));
    _paging = hasMoreItems;
    endInsertRows();
}

KelvaneItemPtr TableRows::itemAt(int row) const
{
    return row >= 0 && row < int(_rows.size()) ? _rows[row]->source() : nullptr;
}

ItemData* TableRows::rowAt(int row) const
{
    if (row < 0 || row >= int(_rows.size()))
        return nullptr;
    ItemData* data = _rows[row].get();
    // Rendering happens inside a const method because the row is reached through a pointer, and it
    // writes the record into the row itself. A row left without a record is tried again at the
    // next read.
    if (!data->viewRequested() && _presenter)
        _presenter->render(data->source(), *data);
    return data;
}

int TableRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size()) + (_paging ? 1 : 0);
}

QVariant TableRows::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // Tested before rowAt, which knows only stored rows and would make the paging row a "none".
    if (row == int(_rows.size()) && _paging)
        return role == KindRole ? QVariant(u"more"_qs) : QVariant(QVariantMap{{u"kind"_qs, u"more"_qs}});
    const ItemData* data = rowAt(row);
    if (!data || !data->viewRequested())
        return role == KindRole ? QVariant(u"none"_qs) : QVariant(QVariantMap{{u"kind"_qs, u"none"_qs}});
    QVariantMap cell = cellOf(*data->viewRequested());
    return role == KindRole ? cell.value(u"kind"_qs) : QVariant(cell);
}

QHash<int, QByteArray> TableRows::roleNames() const
{
    return {{KindRole, "kind"}, {CellRole, "cell"}};
}

TableVisualization::TableVisualization(QObject* parent)
    : VisualizationBase(parent)
    , _tableData(new TableRows(this))
{}

void TableVisualization::setData(const KelvaneItems& items, bool append, bool hasMoreItems)
{
    _tableData->setData(items, append, hasMoreItems);
}

void TableVisualization::setPresenter(TableVisualizationPresenter* presenter)
{
    _presenter = presenter;
    // The rows are rendered inside the model, so it needs the presenter as well.
    _tableData->setPresenter(presenter);
}

void TableVisualization::setRowSize(const QString& rowSize)
{
    if (_rowSize == rowSize)
        return;
    _rowSize = rowSize;
    Q_EMIT rowSizeChanged();
}

void TableVisualization::showOptionsPopup(const QList<DialogOption>& options)
{
    showOptionsPopupBase(options);
}

bool TableVisualization::isPagingRow(int row) const
{
    // rowCount includes the paging row, so its last index is that row, but only while the flag is
    // set; otherwise it is an item.
    return _tableData->hasPagingRow() && row == _tableData->rowCount() - 1;
}

} // namespace kelvane
