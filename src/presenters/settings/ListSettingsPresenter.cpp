#include "presenters/settings/ListSettingsPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/base/AppEvent.h"

namespace kelvane {

ListSettingsPresenter::ListSettingsPresenter(EventDispatcher& bus, IDataManager& dataManager, KelvaneListPtr list,
                                             IListDetailsDialog& view, Closed callback, QObject* parent)
    : PresenterBase(bus, false, parent)
    , _dataManager(dataManager)
    , _list(std::move(list))
    , _view(view)
    , _callback(std::move(callback))
{
    _view.setPresenter(this);
}

SelectItem ListSettingsPresenter::modeChoice(SyncModeEnum mode)
{
    const int value = static_cast<int>(mode);
    return {localized(u"SyncModeEnum."_qs + QString::number(value)), value};
}

void ListSettingsPresenter::concretePrepare(std::function<void()> done)
{
    if (_list->isFullLoaded()) {
        fillView();
        done();
        return;
    }
    _dataManager.getList(_list->web(), _list->name.value_or(QString()),
                         ownedBy(this,
                                 [this, done](const KelvaneListPtr& loaded) {
                                     _list = loaded;
                                     fillView();
                                     done();
                                 }),
                         ownedBy(this, [this](const DataManagerError& failure) { error(failure.clone()); }));
}

void ListSettingsPresenter::fillView()
{
    QList<SelectItem> views;
    for (const KelvaneViewPtr& view : _list->views.value_or(KelvaneViews()))
        views.append({view->title.value_or(QString()), QVariant::fromValue(view)});
    _view.setSyncListViewOptions(views);
    _view.setSyncModeOptions({modeChoice(SyncModeEnum::Browsed), modeChoice(SyncModeEnum::Background)});

    const SyncListData& sync = *_list->syncData;
    _view.setDownloadDocuments(sync.downloadAttachments);
    _view.setMaxDocumentSize(sync.maxAttachmentSize);
    _view.setMaxQuerySize(sync.rowLimit);
    _view.setOfflineSupport(_list->hasOfflineSupport());
    _view.setTitle(_list->title.value_or(QString()));
    _view.setOnlyWifi(sync.onlyWifi);
    _view.setSyncListView(sync.syncView ? _list->getView(*sync.syncView) : nullptr);
    _view.setSyncMode(sync.syncMode != SyncModeEnum::Undefined ? std::optional(modeChoice(sync.syncMode))
                                                               : std::nullopt);
}

bool ListSettingsPresenter::refuse(const QString& message)
{
    dispatch(AppEvent::urgentAlert(localized(u"validationError"_qs), message));
    return false;
}

bool ListSettingsPresenter::onSaveClicked()
{
    if (_view.getMaxQuerySize() <= ROW_LIMIT_MIN_VALUE)
        return refuse(localized(u"listSettings.syncData.rowLimit.minValue"_qs, {QString::number(ROW_LIMIT_MIN_VALUE)}));
    if (_view.getMaxDocumentSize() <= 0)
        return refuse(localized(u"listSettings.syncData.maxAttachmentSize.positive"_qs));
    const bool offline = _view.getOfflineSupport();
    const std::optional<SelectItem> mode = _view.getSyncMode();
    const KelvaneViewPtr view = _view.getSyncListView();
    if (offline && !mode)
        return refuse(localized(u"listSettings.syncData.SyncMode.NoSelection"_qs));
    if (offline && !view)
        return refuse(localized(u"listSettings.syncData.SyncView.NoSelection"_qs));

    SyncListData& sync = *_list->syncData;
    const SyncListData before = sync;
    sync.downloadAttachments = _view.getDownloadDocuments();
    sync.maxAttachmentSize = _view.getMaxDocumentSize();
    sync.rowLimit = _view.getMaxQuerySize();
    sync.onlyWifi = _view.getOnlyWifi();
    if (offline) {
        sync.syncView = view->name;
        sync.syncMode = static_cast<SyncModeEnum>(mode->value.toInt());
    } else {
        sync.syncView.reset();
        sync.syncMode = SyncModeEnum::Undefined;
    }
    // Settings that were not stored are not the list's: the record keeps what the store has, and the dialog stays.
    if (const DataManagerErrorPtr failure = _dataManager.saveListSettings(_list)) {
        sync = before;
        dispatch(AppEvent::dataManagerRequestFailed(failure));
        return false;
    }
    if (_callback)
        _callback(true, _list);
    return true;
}

void ListSettingsPresenter::onCancelClicked()
{
    if (_callback)
        _callback(false, nullptr);
}

void ListSettingsPresenter::onResetListCacheClicked()
{
    try {
        _dataManager.resetCacheList(_list);
    } catch (const std::exception& failure) {
        dispatch(AppEvent::dataManagerRequestFailed(DataManagerError::Factory(failure)));
        return;
    }
    dispatch(AppEvent::urgentAlert(localized(u"resetCache"_qs),
                                   localized(u"resetCacheFinished"_qs, {_list->title.value_or(QString())})));
}

} // namespace kelvane
