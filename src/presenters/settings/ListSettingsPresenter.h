#pragma once

#include "data/IDataManager.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/settings/IListDetailsDialog.h"

namespace kelvane {

/// The logic of the list settings dialog: whether the list is kept offline, by which mode and view, with or without
/// its documents, and how many items a page holds. Loads the full list first when it has to; shows the busy overlay
/// while it does.
class ListSettingsPresenter : public PresenterBase
{
    Q_OBJECT

public:
    /// A page must hold more items than this.
    static constexpr int ROW_LIMIT_MIN_VALUE = 15;

    /// The callback gets whether the settings were stored and, when they were, the list.
    using Closed = std::function<void(bool, const KelvaneListPtr&)>;

    ListSettingsPresenter(EventDispatcher& bus, IDataManager& dataManager, KelvaneListPtr list,
                          IListDetailsDialog& view, Closed callback, QObject* parent = nullptr);

    /// True when the settings were stored and the dialog closed; false while it stays open.
    bool onSaveClicked();
    void onCancelClicked();
    void onResetListCacheClicked();

    /// The mode choice of a SyncModeEnum value, labelled "SyncModeEnum.<value>".
    static SelectItem modeChoice(SyncModeEnum mode);
    const KelvaneListPtr& list() const { return _list; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    void fillView();
    bool refuse(const QString& message);

    IDataManager& _dataManager;
    KelvaneListPtr _list;
    IListDetailsDialog& _view;
    Closed _callback;
};

} // namespace kelvane
