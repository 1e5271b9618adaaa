#pragma once

#include "data/IDataManager.h"
#include "presenters/base/ViewContracts.h"
#include "presenters/editing/ILookupView.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// Fills the picker of one lookup or people field of the item being edited: pages of the lookup list's items, a
/// search in them, the users (and groups) of the web or of the field's group, and then of the whole site
/// collection. A failed read of the lookup list keeps what the picker shows; a failed read of the users or groups,
/// which leaves a people picker empty, goes to the failure callback.
class LookupPresenter : public QObject, public IPresenter
{
    Q_OBJECT

public:
    /// `baseList` is the list of the edited item; its web is the one searched. `failed` hears of a failed read of
    /// the users or groups.
    LookupPresenter(IDataManager& dataManager, KelvaneFieldPtr field, KelvaneListPtr baseList,
                    ErrorCallback failed = {}, QObject* parent = nullptr);

    /// The view must outlive the presenter or be a QObject that the presenter can watch.
    void setView(ILookupView* view);
    ILookupView* view() const { return _view; }

    /// The first page when `reset`, else the next one.
    void getOptions(bool reset);
    /// Items of the lookup list whose title holds the text, in place of the rows shown.
    void getSearchResults(const QString& text);
    /// The web's users (and groups), or the members of the field's group.
    void getUsers();
    /// Every user (and group) of the site collection, whatever the field's scope.
    void getAllOptionsForScope(bool ignored = false);

    /// Nothing to prepare.
    void prepare(std::function<void()> readyFunction) override;

private:
    using ReadUsers = void (IDataManager::*)(const KelvaneWebPtr&, Callback<const KelvaneUsers&>, ErrorCallback,
                                             DataManagerContextPtr);
    using ReadGroups = void (IDataManager::*)(const KelvaneWebPtr&, Callback<const KelvaneGroups&>, ErrorCallback,
                                              DataManagerContextPtr);

    /// The users, and for a field of people and groups then the groups, of the web or of the site collection.
    void loadPeople(ReadUsers readUsers, ReadGroups readGroups);
    ErrorCallback readFailed();
    QList<SelectItem> lookupRows(const KelvaneItems& items);
    void pageArrived(const std::optional<KelvaneItems>& items, const DataManagerContextPtr& context);
    void usersArrived(KelvaneUsers users);
    void usersAndGroupsArrived(KelvaneUsers users, KelvaneGroups groups);
    void deliver(const QList<SelectItem>& rows, bool moreItems, bool replace);
    bool peopleAndGroups() const;
    bool peopleOnly() const;

    IDataManager& _dataManager;
    KelvaneFieldPtr _field;
    KelvaneListPtr _baseList;
    ErrorCallback _failed;
    ILookupView* _view = nullptr;
    QPointer<QObject> _viewObject;
    bool _viewIsObject = false;
    KelvaneListPtr _lookupList;
    DataManagerContextPtr _context;
    bool _peoplePaging = true;
    /// Each page request and each search outdates the answers to the searches before it.
    int _searchSerial = 0;
};

} // namespace kelvane
