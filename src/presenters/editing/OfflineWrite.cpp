/*
 * Tries an item write on the server first and repeats it for the offline queue when the server
 * could not be reached.
 */
#include "presenters/editing/OfflineWrite.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "data/writes/ConnectionFailure.h"
#include "domain/context/DataManagerContext.h"

using namespace Qt::StringLiterals;

namespace kelvane {

void writeOrQueue(QObject* owner, const KelvaneListPtr& list, const ItemWrite& write, Callback<bool> done,
                  ErrorCallback error)
{
    // False tells done that the change was not queued.
    Callback<> sent = ownedBy(owner, [done] { done(false); });
    ErrorCallback failed = ownedBy(owner, [owner, list, write, done, error](const DataManagerError& failure) {
        if (!list || !list->hasOfflineSupport() || !isUnreachable(failure))
            return error(failure);
        auto offline = std::make_shared<DataManagerContext>();
        offline->setForceOfflineEdit(true);
        // The repeat reports straight to the caller's error, so a refusal by the queue starts no
        // further attempt.
        write(ownedBy(owner, [done] { done(true); }), ownedBy(owner, error), offline);
    });
    write(std::move(sent), std::move(failed), nullptr);
}

QPair<QString, QString> queuedChangeAlert()
{
    return {localized(u"offlineEdit.queued.title"_s), localized(u"offlineEdit.queued.message"_s)};
}

} // namespace kelvane
