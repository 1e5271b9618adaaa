/*
 * Turns the data manager's answers into picker rows and hands them to the view through deliver. A
 * lookup field goes from getOptions to the list, then to a page of its items and pageArrived;
 * getSearchResults needs the list found on that path, so getOptions comes first. A people field
 * goes from getUsers or getAllOptionsForScope to the users, for a mixed field then to the groups,
 * and ends in usersArrived or usersAndGroupsArrived. Answers can come late, so a page is checked
 * against _context and a search against _searchSerial before it is shown.
 */
#include "presenters/editing/LookupPresenter.h"

#include "base/async/Callback.h"
#include "base/texts/LocaleResourceBundleLocator.h"

#include <algorithm>

namespace kelvane {
namespace {

// A missing name counts as empty and so sorts first.
const auto byName = [](const auto& left, const auto& right) {
    // By UTF-16 code units: capitals before small letters.
    return left->name.value_or(QString()) < right->name.value_or(QString());
};

// A caption between people rows: label and value hold the same text, and isHeader sets it apart
// from a choice.
SelectItem header(const QString& key)
{
    const QString text = localized(key);
    SelectItem row{text, text};
    row.isHeader = true;
    return row;
}

} // namespace

LookupPresenter::LookupPresenter(IDataManager& dataManager, KelvaneFieldPtr field, KelvaneListPtr baseList,
                                 ErrorCallback failed, QObject* parent)
    : QObject(parent)
    , _dataManager(dataManager)
    , _field(std::move(field))
    , _baseList(std::move(baseList))
    , _failed(std::move(failed))
{}

void LookupPresenter::setView(ILookupView* view)
{
    _view = view;
    _viewObject = dynamic_cast<QObject*>(view);
    // Kept apart from the pointer, which is null both for a view that was destroyed and for one
    // that never was a QObject; deliver has to tell the two cases apart.
    _viewIsObject = _viewObject != nullptr;
}

void LookupPresenter::prepare(std::function<void()> readyFunction)
{
    if (readyFunction)
        readyFunction();
}

void LookupPresenter::deliver(const QList<SelectItem>& rows, bool moreItems, bool replace)
{
    // A view that is a QObject may be gone; any other the owner keeps alive.
    if (_view && (!_viewIsObject || _viewObject))
        _view->setData(rows, moreItems, replace);
}

QList<SelectItem> LookupPresenter::lookupRows(const KelvaneItems& items)
{
    QList<SelectItem> rows;
    // A show field of Title is read from the item as ows_Title.
    const QString key = u"ows_"_qs + _field->lookupShowField.value_or(QString());
    for (const KelvaneItemPtr& item : items) {
        // Folders, items without an ID and items with an empty label give no row, so a page can
        // yield fewer rows than items, or none, while more pages follow.
        if (!item || item->isFolder || !item->ID)
            continue;
        const QString label = item->getFieldValue(key).toString();
        if (!label.isEmpty())
            rows.append({label, *item->ID});
    }
    return rows;
}

void LookupPresenter::getOptions(bool reset)
{
    if (!_field || !_baseList)
        return;
    // A search still under way would replace the page's rows when it answers, so its serial is
    // made out of date here.
    ++_searchSerial;
    // The context carries the paging from one call to the next. A new object starts at the first
    // page, and its identity is what pageArrived compares.
    if (reset || !_context)
        _context = std::make_shared<DataManagerContext>();
    const QString lookupList = _field->lookupList().value_or(QString());
    // SELF stands for the edited item's own list, which is then looked up by its name.
    const QString identifier = lookupList == u"SELF" ? _baseList->name.value_or(QString()) : lookupList;
    // The request keeps its own context, because a reset may replace the member before the answer
    // comes.
    const DataManagerContextPtr context = _context;
    _dataManager.getList(_baseList->web(), identifier,
                         ownedBy(this,
                                 [this, context](const KelvaneListPtr& list) {
                                     // A search may run on the list before a page with items has told which list the
                                     // items are of.
                                     if (!_lookupList)
                                         _lookupList = list;
                                     _dataManager.getItemCollection(
                                         list,
                                         ownedBy(this,
                                                 [this, context](const std::optional<KelvaneItems>& items) {
                                                     pageArrived(items, context);
                                                 }),
                                         [](const DataManagerError&) {}, {}, {}, std::nullopt, context);
                                 }),
                         [](const DataManagerError&) {});
}

void LookupPresenter::pageArrived(const std::optional<KelvaneItems>& items, const DataManagerContextPtr& context)
{
    // A page of a paging that a new opening has started again is not shown.
    if (context != _context)
        return;
    const KelvaneItems page = items.value_or(KelvaneItems());
    // The list that the items name takes precedence over the one getList returned; an empty page
    // leaves the known list in place.
    if (!page.isEmpty() && page.first()->list())
        _lookupList = page.first()->list();
    // An empty page is delivered too, so that the view learns whether more items follow.
    deliver(lookupRows(page), context->hasMoreItems(), false);
}

// Does nothing until a list is known. It passes no paging context and leaves _context alone, so a
// later getOptions(false) goes on from the page reached before the search.
void LookupPresenter::getSearchResults(const QString& text)
{
    if (!_lookupList)
        return;
    // If one search takes serial 5 and the next takes 6, the answer to the first finds 6 in the
    // member and is dropped, even when it arrives last.
    const int serial = ++_searchSerial;
    _dataManager.getItemCollection(_lookupList,
                                   ownedBy(this,
                                           [this, serial](const std::optional<KelvaneItems>& items) {
                                               if (serial == _searchSerial)
                                                   deliver(lookupRows(items.value_or(KelvaneItems())), false, true);
                                           }),
                                   [](const DataManagerError&) {}, {}, {}, ItemFilter{{u"Default"_qs, text}}, {});
}

// A field without a selection mode counts as people only. A mode that matches neither this test
// nor peopleAndGroups delivers no rows.
bool LookupPresenter::peopleOnly() const
{
    return !_field->userSelectionMode || _field->userSelectionMode == u"PeopleOnly";
}

bool LookupPresenter::peopleAndGroups() const
{
    return _field->userSelectionMode == u"PeopleAndGroups";
}

void LookupPresenter::getUsers()
{
    if (!_field || !_baseList)
        return;
    // Makes the view offer a further row after these people, since the site collection may hold
    // more than the web or the group.
    _peoplePaging = true;
    const std::optional<QString>& scope = _field->userSelectionScope;
    // No scope, or 0, means the whole web; any other value is the ID of one group.
    if (!scope || *scope == u"0") {
        loadPeople(&IDataManager::getUserCollectionFromWeb, &IDataManager::getGroupCollectionFromWeb);
        return;
    }
    const KelvaneWebPtr web = _baseList->web();
    const QString groupId = *scope;
    // The members are asked for with the group itself, while the field holds just its ID, so the
    // groups are read first and searched for that ID.
    _dataManager.getAllGroupCollection(
        web,
        ownedBy(this,
                [this, web, groupId](const KelvaneGroups& groups) {
                    if (!peopleOnly() && !peopleAndGroups())
                        return;
                    const auto found = std::find_if(groups.begin(), groups.end(),
                                                    [&](const auto& group) { return group && group->ID == groupId; });
                    // A scope group that the site no longer has leaves the picker as it is.
                    if (found == groups.end())
                        return;
                    // Members are shown as plain users without captions, also when the field
                    // allows groups.
                    _dataManager.getUserCollectionInGroup(
                        web, *found, ownedBy(this, [this](const KelvaneUsers& users) { usersArrived(users); }),
                        readFailed());
                }),
        readFailed());
}

void LookupPresenter::getAllOptionsForScope(bool)
{
    if (!_field || !_baseList)
        return;
    // Nothing wider is left to offer, so no further row follows.
    _peoplePaging = false;
    loadPeople(&IDataManager::getAllUserCollection, &IDataManager::getAllGroupCollection);
}

// The two member pointers let one chain serve both the web and the site collection. For a mixed
// field the groups are asked for after the users have arrived, and both are delivered together; if
// the groups fail, the users are not shown and the failure callback hears of it.
void LookupPresenter::loadPeople(ReadUsers readUsers, ReadGroups readGroups)
{
    const KelvaneWebPtr web = _baseList->web();
    (_dataManager.*readUsers)(web,
                              ownedBy(this,
                                      [this, web, readGroups](const KelvaneUsers& users) {
                                          if (peopleOnly()) {
                                              usersArrived(users);
                                          } else if (peopleAndGroups()) {
                                              (_dataManager
                                               .*readGroups)(web,
                                                             ownedBy(this,
                                                                     [this, users](const KelvaneGroups& groups) {
                                                                         usersAndGroupsArrived(users, groups);
                                                                     }),
                                                             readFailed(), {});
                                          }
                                      }),
                              readFailed(), {});
}

ErrorCallback LookupPresenter::readFailed()
{
    return ownedBy(this, [this](const DataManagerError& failure) {
        if (_failed)
            _failed(failure);
    });
}

// Takes the list by value because it sorts it in place; people of the same name keep the order in
// which they came.
void LookupPresenter::usersArrived(KelvaneUsers users)
{
    std::stable_sort(users.begin(), users.end(), byName);
    QList<SelectItem> rows;
    for (const auto& user : users) {
        if (user)
            rows.append({user->name.value_or(QString()), user->ID.value_or(QString())});
    }
    deliver(rows, _peoplePaging, true);
}

// Both captions are added even when a part is empty. Two users and one group give five rows:
// caption, two users, caption, one group.
void LookupPresenter::usersAndGroupsArrived(KelvaneUsers users, KelvaneGroups groups)
{
    std::stable_sort(users.begin(), users.end(), byName);
    std::stable_sort(groups.begin(), groups.end(), byName);
    QList<SelectItem> rows{header(u"peopleAndGroupsEditor.users"_qs)};
    for (const auto& user : users) {
        if (user)
            rows.append({user->name.value_or(QString()), user->ID.value_or(QString())});
    }
    rows.append(header(u"peopleAndGroupsEditor.groups"_qs));
    for (const auto& group : groups) {
        if (group)
            rows.append({group->name.value_or(QString()), group->ID.value_or(QString())});
    }
    deliver(rows, _peoplePaging, true);
}

} // namespace kelvane
