#pragma once

namespace kelvane {

/// The options of a data-manager call, which it hands on to the store and the server client.
class IDataManagerContext
{
public:
    virtual ~IDataManagerContext() = default;

    /// Made by the synchronisation: the store selects only lists kept in background synchronisation, and a
    /// download does not stop the synchronisation.
    virtual bool synchronizing() const = 0;
    virtual void setSynchronizing(bool synchronizing) = 0;

    /// Reads go to the server even when the store holds an answer.
    virtual bool forceOnline() const = 0;
    virtual void setForceOnline(bool forceOnline) = 0;

    /// Item writes go to the offline queue instead of the server.
    virtual bool forceOfflineEdit() const = 0;
    virtual void setForceOfflineEdit(bool forceOfflineEdit) = 0;

    /// A read forced online of a list kept offline, on its synchronisation view, first synchronises that list.
    virtual bool forceSyncList() const = 0;
    virtual void setForceSyncList(bool forceSyncList) = 0;
};

} // namespace kelvane
