#pragma once

#include "domain/records/KelvaneItem.h"
#include "store/sql/SqlConnection.h"
#include "store/tables/RowOrder.h"

#include <QMap>
#include <QStringList>

#include <optional>

namespace kelvane {

class StoreFile;

/// The Items table: the items of the lists kept offline, their sort keys and download marks.
class ItemsTable
{
public:
    explicit ItemsTable(StoreFile& file)
        : _file(file)
    {}

    /// A new row per item; an item stored under the same unique id loses its old row.
    void insert(const KelvaneItems& items);
    void removeByIds(const QStringList& elementIds, const KelvaneList& list);
    void removeOfList(const KelvaneList& list);
    /// The list holds an item of the unique id.
    bool exists(const KelvaneList& list, const QString& uniqueId);

    struct Page
    {
        KelvaneItems items;
        /// Another row follows the page.
        bool more = false;
    };
    /// The rows after `offset` in the order of the view, inside the folder path when it is not empty, whose title
    /// contains the search text when it is not empty.
    Page page(const KelvaneListPtr& list, const KelvaneView* view, const QString& folder, const QString& search,
              int offset, int limit);

    KelvaneItems withPendingDownload(const KelvaneListPtr& list, bool includeFailed);
    /// Whether `withPendingDownload` would find any row.
    bool hasPendingDownload(const KelvaneListPtr& list, bool includeFailed);
    void setPendingDownload(int rowId, int state);
    void replacePendingDownload(int fromState, int toState);

private:
    /// The row ids of the last list read in order, so that paging through a big list sorts it once. They hold while
    /// the file's rows are as they were when read: any write of the store, a commit of another connection, and
    /// another list, view, folder or search drop them.
    struct SortedRows
    {
        QString query;
        QString orderBy;
        qint64 listRowId = 0;
        QString folder;
        QString search;
        SqlConnection::Version version;
        OrderedRows serials;
    };

    StoreFile& _file;
    std::optional<SortedRows> _sorted;
};

} // namespace kelvane
