#pragma once

#include "data/IDataManager.h"
#include "presenters/base/ViewContracts.h"
#include "presenters/editing/ILookupView.h"

#include <QObject>
#include <QPointer>

namespace kelvane {

/// Fills the picker of one lookup or people field of the item being edited: pages of the lookup list's items, a
/// search in them, the users (and groups) of the web or of the field's group, and then of the whole site
/// collection. Failures are dropped: the picker keeps what it shows.
class LookupPresenter : public QObject, public IPresenter
{
    Q_OBJECT

public:
    /// `baseList` is the list of the edited item; its web is the one searched.
    LookupPresenter(IDataManager& dataManager, KelvaneFieldPtr field, KelvaneListPtr baseList,
                    QObject* parent = nullptr);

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
