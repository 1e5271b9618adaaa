#pragma once

#include "base/errors/ErrorBase.h"
#include "domain/records/KelvaneList.h"

#include <exception>
#include <memory>

namespace kelvane {

class DataAdapter;

/// Which state fields a job owns.
enum class SyncStateFields {
    /// syncState, syncDate and syncKey: what a document job moves.
    Completion,
    /// Those and currentChangeToken, nextChangeToken and lastPage: what a list job moves.
    All,
};

/// Writes the list's synchronisation state into its stored settings, keeping what the user has set there since the
/// job read the list; the record then takes those settings, so that the run goes on with them. Nothing is written
/// for a list that is no longer stored. Throws the store's failure.
void saveSyncState(DataAdapter& adapter, KelvaneList& list, SyncStateFields fields);

/// FullSync, dated now.
void markFullySynchronized(SyncListData& sync);

/// The error that a job reports for a failure of the store or of anything else it called.
std::shared_ptr<const ErrorBase> errorOf(const std::exception& failure);

} // namespace kelvane
