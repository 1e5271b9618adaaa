#pragma once

#include "domain/records/KelvaneList.h"

#include <QList>

#include <optional>

namespace kelvane {

class StoreFile;

/// The Lists table with the ListSettings of each list: order, synchronisation settings and state.
class ListsTable
{
public:
    explicit ListsTable(StoreFile& file)
        : _file(file)
    {}

    KelvaneListPtr find(const KelvaneWebPtr& web, const QString& name);
    /// The list's row id, order and settings, its definition left unread.
    KelvaneListPtr findSettings(const KelvaneWebPtr& web, const QString& name);
    /// By order, then title; with `backgroundOnly` the lists kept in the background alone.
    std::optional<QList<KelvaneListPtr>> ofWeb(const KelvaneWebPtr& web, bool backgroundOnly);
    void save(KelvaneList& list);
    void saveSettings(const KelvaneList& list);
    /// The list's row and settings row.
    void remove(const KelvaneList& list);
    /// The lists of a web with their settings, items and queued changes.
    void removeOfWeb(int webRowId);

private:
    StoreFile& _file;
};

} // namespace kelvane
