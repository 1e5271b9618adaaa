#pragma once

#include "domain/context/IDataAdapterContext.h"
#include "domain/context/ISharePointServiceContext.h"

#include <memory>

namespace kelvane {

/// The options and paging positions of a call, or of a series of calls that page through one list view.
///
/// Nothing resets it: a caller that starts again from the first page makes a new one.
class DataManagerContext final : public IDataAdapterContext, public ISharePointServiceContext
{
public:
    DataManagerContext() = default;

    bool synchronizing() const override { return _synchronizing; }
    void setSynchronizing(bool synchronizing) override { _synchronizing = synchronizing; }
    bool forceOnline() const override { return _forceOnline; }
    void setForceOnline(bool forceOnline) override { _forceOnline = forceOnline; }
    bool forceOfflineEdit() const override { return _forceOfflineEdit; }
    void setForceOfflineEdit(bool forceOfflineEdit) override { _forceOfflineEdit = forceOfflineEdit; }
    bool forceSyncList() const override { return _forceSyncList; }
    void setForceSyncList(bool forceSyncList) override { _forceSyncList = forceSyncList; }

    int currentPage() const override { return _currentPage; }
    void setCurrentPage(int currentPage) override { _currentPage = currentPage; }

    int maxDownloadSize() const override { return _maxDownloadSize; }
    void setMaxDownloadSize(int megabytes) override { _maxDownloadSize = megabytes; }
    bool retriveHidden() const override { return _retriveHidden; }
    void setRetriveHidden(bool retriveHidden) override { _retriveHidden = retriveHidden; }
    const std::optional<QString>& lastItemCollectionPositionNext() const override
    {
        return _lastItemCollectionPositionNext;
    }
    void setLastItemCollectionPositionNext(std::optional<QString> position) override
    {
        _lastItemCollectionPositionNext = std::move(position);
    }

    /// Whether the store or the server may have another page.
    bool hasMoreItems() const
    {
        return (_lastItemCollectionPositionNext && !_lastItemCollectionPositionNext->isEmpty()) || _currentPage > -1;
    }

private:
    std::optional<QString> _lastItemCollectionPositionNext;
    int _currentPage = -1;
    bool _forceOnline = false;
    bool _retriveHidden = false;
    bool _synchronizing = false;
    int _maxDownloadSize = 0;
    bool _forceOfflineEdit = false;
    bool _forceSyncList = true;
};

using DataManagerContextPtr = std::shared_ptr<DataManagerContext>;

} // namespace kelvane
