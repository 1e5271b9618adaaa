#include "data/queue/PendingUpdateSend.h"

#include "base/Logging.h"
#include "data/DataManager.h"
#include "data/DataManagerSupport.h"
#include "data/queue/PendingSends.h"
#include "data/sync/SyncManager.h"
#include "data/writes/ItemValues.h"
#include "domain/util/Utilities.h"
#include "sharepoint/answers/SyncChanges.h"
#include "sharepoint/soap/SharePointService.h"
#include "store/DataAdapter.h"

using namespace Qt::StringLiterals;

namespace kelvane {

using namespace datamanager;

namespace {

/// The folder that a queued new item goes to, as the server client expects a folder.
KelvaneItemPtr folderRecord(const QString& path)
{
    auto folder = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(Attributes{{u"ows_FileRef"_s, path}}));
    folder->isFolder = true;
    return folder;
}

KelvaneItemValues valuesOf(const KelvaneItem& entry)
{
    return entry.updateAttributes ? toItemValues(*entry.updateAttributes) : KelvaneItemValues();
}

/// A person value as it is written: "5;#Name" for each person, without the login, e-mail and title that servers since
/// 2013 add after the name.
QString withNamesOnly(const QString& people)
{
    QStringList parts = people.split(u";#"_s);
    for (qsizetype index = 1; index < parts.size(); index += 2)
        parts[index] = Utilities::personName(parts[index]);
    return parts.join(u";#"_s);
}

/// The server's item holds every value of the change, word for word (people by id and name): the change was applied
/// by a send whose answer was lost. Changes of attachments cannot be seen in the item's values, so an entry with
/// attachments never counts.
bool holdsEveryValue(const KelvaneItem& serverItem, const KelvaneItem& entry, const KelvaneList& list)
{
    if (serverItem.isFolder || !entry.updateAttributes || entry.updateAttributes->isEmpty()
        || (entry.updateAttachments && !entry.updateAttachments->isEmpty()))
        return false;
    for (auto value = entry.updateAttributes->cbegin(); value != entry.updateAttributes->cend(); ++value) {
        std::optional<QString> held = attributeText(serverItem.attributes, value.key());
        const auto field = list.getField(value.key().mid(4));
        if (held && field && (field->type == u"User" || field->type == u"UserMulti"))
            held = withNamesOnly(*held);
        if (held != value.value().toString())
            return false;
    }
    return true;
}

} // namespace

PendingUpdateSend::PendingUpdateSend(DataManager* owner, KelvaneListPtr list, QString uniqueId, Callback<> success,
                                     PendingUpdateError error, bool ignoreConflicts, bool forceSyncList)
    : _list(std::move(list))
    , _uniqueId(std::move(uniqueId))
    // Only the caller's callbacks go with the data manager. The send itself runs to its end: a job that the engine
    // drops meanwhile must not leave its entry marked as being sent, nor a change that the server took in the queue.
    , _success(ownedBy(owner, std::move(success)))
    , _error(ownedBy(owner, std::move(error)))
    , _ignoreConflicts(ignoreConflicts)
    , _forceSyncList(forceSyncList)
{}

void PendingUpdateSend::start()
{
    qCDebug(lcData).noquote() << u"forcing item update %1"_s.arg(_uniqueId);
    DataAdapter& store = DataAdapter::getInstance();
    try {
        _entry = store.getPendingUpdate(_list, _uniqueId);
    } catch (const std::exception& failure) {
        return fail(failure);
    }
    if (!_entry) {
        qCDebug(lcData).noquote() << u"pending update w/uniqueId %1 not found"_s.arg(_uniqueId);
        return _error(u"Pending item not found"_s);
    }
    if (!canSubmit(_entry->updateState) && !_ignoreConflicts) {
        qCDebug(lcData).noquote() << u"pending update w/uniqueId is on %1 state. -> Skipped"_s.arg(
            static_cast<int>(_entry->updateState));
        return _error(u"Pending item can not be sent at this moment"_s);
    }

    const int read = _entry->updateAttempt;
    try {
        // The list's changes from here on show a new item that this send makes, whatever becomes of its answer.
        store.updatePendingItemState(_list, _uniqueId, read, UpdateStateEnum::ATTEMPTED, QString(), read + 1,
                                     _list->syncData ? _list->syncData->currentChangeToken : std::nullopt);
    } catch (const std::exception& failure) {
        return fail(failure);
    }
    _attempt = read + 1;
    _entry->updateAttempt = _attempt;
    _entry->updateState = UpdateStateEnum::ATTEMPTED;
    if (!_entry->updateChangeToken && _list->syncData)
        _entry->updateChangeToken = _list->syncData->currentChangeToken;
    // From here every way out passes through one of the two callbacks.
    PendingSends::instance().add(*_list, _uniqueId);
    _success = [this, success = std::move(_success)] {
        PendingSends::instance().remove(*_list, _uniqueId);
        success();
    };
    _error = [this, error = std::move(_error)](const std::variant<QString, DataManagerError>& failure) {
        PendingSends::instance().remove(*_list, _uniqueId);
        error(failure);
    };

    const QString folderPath = _entry->updateFolder.value_or(QString());
    const KelvaneItemPtr folder = folderPath.isEmpty() ? nullptr : folderRecord(folderPath);

    // A new item sent before, here or in an earlier run of the program, may have been made although its outcome
    // was lost: it is looked for before it is sent again.
    if (_entry->updateCommand == UpdateCommandEnum::NEW_ITEM && read > 0 && canLookForCreation()) {
        auto self = shared_from_this();
        return lookForCreation([self, folder] { self->send(folder); },
                               [self](const RemoteServiceError& failure) { self->onServerReadFailed(failure); });
    }
    if (_entry->updateCommand == UpdateCommandEnum::NEW_ITEM || _ignoreConflicts)
        return send(folder);

    SharePointService::getInstance().getItem(
        _entry->ID.value_or(QString()), _list,
        [self = shared_from_this()](const KelvaneItemPtr& item) { self->compareWithServer(item); },
        [self = shared_from_this()](const RemoteServiceError& failure) { self->onServerReadFailed(failure); });
}

bool PendingUpdateSend::canLookForCreation() const
{
    return _entry->updateChangeToken && !_entry->updateChangeToken->isEmpty();
}

void PendingUpdateSend::lookForCreation(Callback<> missing, Callback<const RemoteServiceError&> unknown)
{
    const SyncListData& sync = *_list->syncData;
    KelvaneViewPtr view = sync.syncView ? _list->getView(*sync.syncView) : nullptr;
    if (!view)
        view = _list->defaultView();
    SharePointService::getInstance().getListItemChangesSinceToken(
        _list, view, _entry->updateChangeToken, std::nullopt,
        [self = shared_from_this(), missing](const SyncChanges& changes) {
            for (const KelvaneItemPtr& item : changes.itemsToSave) {
                if (!holdsEveryValue(*item, *self->_entry, *self->_list))
                    continue;
                qCDebug(lcData).noquote() << u"the server made the new item of %1 nevertheless, as %2"_s.arg(
                    self->_uniqueId, item->ID.value_or(QString()));
                return self->onAccepted();
            }
            missing();
        },
        std::move(unknown));
}

void PendingUpdateSend::send(const KelvaneItemPtr& folder)
{
    auto accepted = [self = shared_from_this()] { self->onAccepted(); };
    auto refused = [self = shared_from_this()](const RemoteServiceError& failure) { self->onRefused(failure); };
    SharePointService& service = SharePointService::getInstance();
    switch (_entry->updateCommand) {
    case UpdateCommandEnum::NEW_ITEM:
        service.addItem(_entry, valuesOf(*_entry), accepted, refused, folder);
        break;
    case UpdateCommandEnum::UPDATE:
        _entry->attachments = _entry->updateAttachments.value_or(KelvaneAttachments());
        service.updateItem(_entry, valuesOf(*_entry), accepted, refused);
        break;
    case UpdateCommandEnum::DELETE:
        service.deleteItem(_entry, accepted, refused);
        break;
    case UpdateCommandEnum::NONE:
        onRefused(RemoteServiceError(ErrorCodeEnum::UnknownProblem, u"The pending update has no command"_s));
        break;
    }
}

void PendingUpdateSend::compareWithServer(const KelvaneItemPtr& serverItem)
{
    try {
        if (!serverItem) {
            setState(UpdateStateEnum::DELETED, u"ItemUpdateOriginalItemError"_s);
            return _error(u"The original item could not be found on server"_s);
        }
        const QString local = _entry->updateVersion.value_or(QString());
        const QString remote = serverItem->hiddenVersion().value_or(QString());
        if (local != remote && holdsEveryValue(*serverItem, *_entry, *_list)) {
            qCDebug(lcData).noquote() << u"the server already holds the update of %1"_s.arg(_uniqueId);
            return onAccepted();
        }
        if (local != remote) {
            qCDebug(lcData).noquote() << u"Force update of %1 found version conflict. Local version: %2, remote: %3"_s
                                             .arg(_uniqueId, local, remote);
            setState(UpdateStateEnum::CONFLICTED, u"ItemUpdateConflictError"_s);
            return _error(u"Force update found version conflict. Local version: "_s + local + u", remote: "_s + remote);
        }
    } catch (const std::exception& failure) {
        return fail(failure);
    }
    send(nullptr);
}

void PendingUpdateSend::onServerReadFailed(const RemoteServiceError& failure)
{
    try {
        setState(UpdateStateEnum::NOT_PROCESSED, failure.message);
    } catch (const std::exception& storeFailure) {
        qCWarning(lcData) << "the pending update's state could not be stored:" << storeFailure.what();
    }
    _error(*DataManagerError::Factory(failure));
}

void PendingUpdateSend::onAccepted()
{
    qCDebug(lcData).noquote() << u"force update succeed %1"_s.arg(_uniqueId);
    bool deleted = false;
    try {
        deleted = DataAdapter::getInstance().deleteItemUpdate(_list, _uniqueId, _attempt);
    } catch (const std::exception& failure) {
        // Sent all the same: the synchronisation removes it later rather than send it again.
        PendingSends::instance().markTaken(*_list, _uniqueId, _attempt);
        return fail(failure);
    }
    if (!deleted) {
        qCDebug(lcData).noquote()
            << u"update succeed, but the pending update delete wasn't right (version test failed, or item not found), %1"_s
                   .arg(_uniqueId);
        return _error(u"Server response is ok, but the local pending update wasn't found"_s);
    }
    _success();
    if (_forceSyncList)
        SyncManager::getInstance().forceSyncList(_list);
}

void PendingUpdateSend::onRefused(const RemoteServiceError& failure)
{
    // A new item whose answer was lost or cut may have been made all the same; it must not be made twice.
    if (_entry->updateCommand == UpdateCommandEnum::NEW_ITEM && canLookForCreation()) {
        auto self = shared_from_this();
        return lookForCreation([self, failure] { self->refuse(failure); },
                               [self, failure](const RemoteServiceError&) { self->refuse(failure); });
    }
    refuse(failure);
}

void PendingUpdateSend::refuse(const RemoteServiceError& failure)
{
    qCDebug(lcData).noquote() << u"force update failed %1"_s.arg(_uniqueId);
    try {
        if (!setState(UpdateStateEnum::NOT_PROCESSED, failure.message))
            qCDebug(lcData).noquote() << u"Version mismatch %1"_s.arg(_uniqueId);
    } catch (const std::exception& storeFailure) {
        qCWarning(lcData) << "the pending update's state could not be stored:" << storeFailure.what();
    }
    _error(*DataManagerError::Factory(failure));
}

bool PendingUpdateSend::setState(UpdateStateEnum state, const QString& message)
{
    return DataAdapter::getInstance().updatePendingItemState(_list, _uniqueId, _attempt, state, message);
}

void PendingUpdateSend::fail(const std::exception& failure)
{
    _error(*DataManagerError::Factory(failure));
}

} // namespace kelvane
