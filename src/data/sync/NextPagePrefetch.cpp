#include "data/sync/NextPagePrefetch.h"

#include "sharepoint/requests/ChangesRequest.h"
#include "sharepoint/soap/SharePointService.h"

namespace kelvane {

/// One request asked for ahead. Until a job takes it, its outcome waits here; once taken, it goes to that job's
/// callbacks as the job's own request would, whatever becomes of the prefetch.
struct NextPagePrefetch::Pending
{
    std::optional<Result> result;
    Callback<const SyncChanges&> success;
    Callback<const RemoteServiceError&> error;
    Callback<> gone;
    /// Dropped before anybody took it: whatever comes leads nowhere.
    bool dropped = false;

    void reportGone()
    {
        if (const Callback<> report = std::exchange(gone, nullptr); report && !dropped)
            report();
    }

    void arrive(Result outcome)
    {
        if (dropped)
            return;
        result = std::move(outcome);
        reportGone();
        deliver();
    }

    void deliver()
    {
        if (!result || !success || dropped)
            return;
        // Once: the callbacks may well ask for the next page, which is another request.
        dropped = true;
        if (const auto* changes = std::get_if<SyncChanges>(&*result))
            success(*changes);
        else
            error(std::get<RemoteServiceError>(*result));
    }
};

NextPagePrefetch::NextPagePrefetch() = default;

NextPagePrefetch::~NextPagePrefetch()
{
    drop();
}

void NextPagePrefetch::fetch(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                             const std::optional<QString>& changeToken, const QString& page, Callback<> gone)
{
    drop();
    _key = keyOf(list, view, changeToken, page);
    auto pending = std::make_shared<Pending>();
    pending->gone = std::move(gone);
    _pending = pending;
    SharePointService::getInstance().getListItemChangesSinceToken(
        list, view, changeToken, page, [pending](const SyncChanges& changes) { pending->arrive(changes); },
        [pending](const RemoteServiceError& error) { pending->arrive(error); }, {},
        [pending] { pending->reportGone(); });
}

bool NextPagePrefetch::take(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                            const std::optional<QString>& changeToken, const std::optional<QString>& page,
                            Callback<const SyncChanges&> success, Callback<const RemoteServiceError&> error)
{
    const bool same = _pending && *_key == keyOf(list, view, changeToken, page);
    if (!same) {
        drop();
        return false;
    }
    const std::shared_ptr<Pending> pending = std::exchange(_pending, nullptr);
    _key.reset();
    pending->success = std::move(success);
    pending->error = std::move(error);
    pending->deliver();
    return true;
}

void NextPagePrefetch::drop()
{
    if (_pending)
        _pending->dropped = true;
    _pending.reset();
    _key.reset();
}

NextPagePrefetch::Key NextPagePrefetch::keyOf(const KelvaneListPtr& list, const KelvaneViewPtr& view,
                                              const std::optional<QString>& changeToken,
                                              const std::optional<QString>& page)
{
    return {list, changesParameters(*list, view.get(), changeToken, page)};
}

} // namespace kelvane
