/*
 * Drives the items screen of one list or folder, from loading the list to showing pages of items
 * and running the add and edit menus. Preparation leads to listReady, which fills the view's
 * choices and starts the first page; later changes of view or visualization and refreshes go
 * through refreshItems. Both paths end in loadFirstPage, which replaces the shared _context, so
 * that answers of earlier loads can be told apart, while a next page reuses it. The view must make
 * its visualization before loadFirstPage runs, because the visualization presenter is built around
 * it.
 */
#include "presenters/items/ItemsPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/EditOptionEnum.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "presenters/base/AppEvent.h"
#include "presenters/items/IItemOperations.h"
#include "presenters/visualizations/VisualizationPresenterBase.h"
#include "presenters/visualizations/VisualizationsFactory.h"

namespace kelvane {

ItemsPresenter::ItemsPresenter(EventDispatcher& bus, KelvaneListPtr list, KelvaneItemPtr folder, IItemsView& view,
                               IDataManager& dataManager, Callback<const KelvaneItemPtr&> itemSelected, Callback<> back,
                               Callback<const KelvaneItemPtr&> itemImage, KelvaneViewPtr listView,
                               std::optional<QString> visualization, QObject* parent)
    : PresenterBase(bus, false, parent)
    , _itemsView(view)
    , _dataManager(dataManager)
    , _list(std::move(list))
    , _folder(std::move(folder))
    , _view(std::move(listView))
    , _itemSelected(std::move(itemSelected))
    , _back(std::move(back))
    , _itemImage(std::move(itemImage))
{
    // The view gets its presenter before the choices below are filled; asked now for the selected
    // visualization, it would answer with an empty text.
    _itemsView.setPresenter(this);
    for (const QString& kind : VisualizationsFactory::instance().getVisualizations()) {
        const QString label = localized(u"visualizationName."_qs + kind);
        _visualizations.append({.label = label, .value = kind, .icon = label});
        // A missing or unknown kind matches nothing and leaves the choice open for listReady to
        // settle.
        if (visualization == kind) {
            _visualizationChoice = _visualizations.last();
            _hasVisualizationChoice = true;
        }
    }
}

ItemsPresenter::~ItemsPresenter() = default;

QString ItemsPresenter::selectedVisualization() const
{
    return _hasVisualizationChoice ? _visualizationChoice.value.toString() : QString();
}

void ItemsPresenter::concretePrepare(std::function<void()> done)
{
    // Kept until the first page has arrived, so that preparation ends with the rows in place and
    // not merely with the list known.
    _ready = std::move(done);
    if (_list && _list->isFullLoaded()) {
        listReady();
        return;
    }
    // Fetching the list needs its name, so without one there is nothing to ask the data manager
    // for.
    if (!_list || !_list->name) {
        error(u"no default view available"_qs);
        return;
    }
    _dataManager.getList(_list->web(), *_list->name,
                         ownedBy(this,
                                 [this](const KelvaneListPtr& loaded) {
                                     // The loaded list replaces the partial one, as the views,
                                     // title and content types are read from _list from here on.
                                     _list = loaded;
                                     listReady();
                                 }),
                         ownedBy(this, [this](const DataManagerError& failure) { error(failure.clone()); }));
}

void ItemsPresenter::listReady()
{
    // A view handed to the constructor wins over the list's default.
    if (!_view)
        _view = _list->defaultView();
    if (!_view) {
        _ready = nullptr;
        error(u"no default view available"_qs);
        return;
    }
    _views.clear();
    // Each choice carries the view pointer itself, which onViewSelected takes back out and
    // viewChoiceOf compares.
    for (const KelvaneViewPtr& view : _list->views.value_or(KelvaneViews()))
        _views.append({.label = view->title.value_or(QString()), .value = QVariant::fromValue(view)});
    _itemsView.setViewsOptions(_views);
    _itemsView.setVisualizationOptions(_visualizations);
    // A kind chosen in the constructor stays. The size test protects the access to the second
    // entry.
    if (!_hasVisualizationChoice && _visualizations.size() > 1) {
        // The table; the grid is never the default.
        _visualizationChoice = _visualizations.at(1);
        _hasVisualizationChoice = true;
    }
    // Has to come before loadFirstPage, which fetches the view made here through
    // visualizationUI().
    _itemsView.setSelectedVisualization(_visualizationChoice);
    // Before the read, which a store may answer at once and so show the screen.
    _itemsView.setSelectedView(viewChoiceOf(_view));
    // Inside a folder only the folder's title counts; if it has none, the title is empty and not
    // the list's.
    const std::optional<QString>& title = _folder ? _folder->title : _list->title;
    _itemsView.setTitle(title.value_or(QString()));
    if (_back)
        _itemsView.setBackVisibility(true);
    loadFirstPage(false);
}

std::optional<SelectItem> ItemsPresenter::viewChoiceOf(const KelvaneViewPtr& view) const
{
    for (const SelectItem& choice : _views) {
        // Pointers are compared, not titles: a view with the same title but another object is not
        // found, and the result is then no choice.
        if (choice.value.value<KelvaneViewPtr>() == view)
            return choice;
    }
    return std::nullopt;
}

void ItemsPresenter::loadFirstPage(bool forceOnline)
{
    _visualization = VisualizationsFactory::instance().getVisualizationPresenter(
        selectedVisualization(), this, _itemsView.visualizationUI(), _view, _list);
    // A fresh context makes the read start at the first page and, by replacing the old one,
    // outdates reads still under way.
    _context = std::make_shared<DataManagerContext>();
    _context->setForceOnline(forceOnline);
    getItems(false);
}

// Reads one page with the current context. `append` is handed on to the visualization presenter,
// which gets true for a next page and false for a first one.
void ItemsPresenter::getItems(bool append)
{
    dispatch(PresenterEvent(PresenterEvent::PREPARE));
    // A later load replaces the context; an answer of an earlier one finds its own and is dropped.
    const DataManagerContextPtr context = _context;
    _dataManager.getItemCollection(_list,
                                   ownedBy(this,
                                           [this, append, context](const std::optional<KelvaneItems>& items) {
                                               if (context != _context)
                                                   return;
                                               // The rows are set before readiness is reported
                                               // below. An answer without a collection counts as an
                                               // empty page.
                                               if (_visualization)
                                                   _visualization->setData(items.value_or(KelvaneItems()), append,
                                                                           context->hasMoreItems());
                                               if (_ready) {
                                                   // Taken out of the member before the call, so a load
                                                   // started from inside the callback already reports
                                                   // through the READY event. A moved-from function has
                                                   // no guaranteed state, hence the explicit null.
                                                   auto ready = std::move(_ready);
                                                   _ready = nullptr;
                                                   ready();
                                               } else {
                                                   dispatch(PresenterEvent(PresenterEvent::READY));
                                               }
                                           }),
                                   ownedBy(this,
                                           [this, context](const DataManagerError& failure) {
                                               if (context != _context)
                                                   return;
                                               // After a failed first read the pending completion
                                               // is given up; a later successful load reports with
                                               // READY instead.
                                               _ready = nullptr;
                                               error(failure.clone());
                                           }),
                                   _view, _folder, std::nullopt, context);
}

// Reloads from the first page, forced online, with a newly made visualization. The list itself is
// not fetched again.
void ItemsPresenter::refreshItems()
{
    // Without a view or a chosen visualization there is nothing to reload, as when the list is not
    // ready yet.
    if (!_view || !_hasVisualizationChoice)
        return;
    _itemsView.setSelectedVisualization(_visualizationChoice);
    loadFirstPage(true);
}

void ItemsPresenter::onViewSelected(const SelectItem& choice)
{
    const auto view = choice.value.value<KelvaneViewPtr>();
    if (!view)
        return;
    // Set before the refresh, because loadFirstPage passes _view to both the visualization
    // presenter and the read.
    _view = view;
    refreshItems();
    _itemsView.setSelectedView(viewChoiceOf(_view));
}

void ItemsPresenter::onVisualizationSelected(const SelectItem& choice)
{
    for (const SelectItem& known : std::as_const(_visualizations)) {
        // The stored choice is kept rather than the one passed in, and a choice that matches none
        // changes nothing.
        if (known.sameChoice(choice)) {
            _visualizationChoice = known;
            _hasVisualizationChoice = true;
            refreshItems();
            return;
        }
    }
}

void ItemsPresenter::onSynchronizeClicked()
{
    refreshItems();
}

void ItemsPresenter::onNextItemsClicked()
{
    if (!_context || !_context->hasMoreItems())
        return;
    // Keeps both the context and the visualization presenter, so the new page continues the rows
    // already shown.
    getItems(true);
}

void ItemsPresenter::onItemSelected(const KelvaneItemPtr& item)
{
    if (_itemSelected)
        _itemSelected(item);
}

void ItemsPresenter::onItemImageClicked(const KelvaneItemPtr& item)
{
    if (_itemImage)
        _itemImage(item);
}

// Offers one entry for each content type that may be added here. _list must be set, which holds
// once listReady has run.
void ItemsPresenter::onAddClicked()
{
    QList<DialogOption> options;
    const bool discussionBoard = _list->templateId() == KelvaneListTemplateEnum::ListTemplateDiscussionBoard;
    for (const KelvaneContentTypePtr& type : _list->contentTypes.value_or(KelvaneContentTypes())) {
        // Folders are offered by their own entry below, and only if the list allows creating them.
        if (!type || type->name == u"Folder")
            continue;
        const bool message = dynamic_cast<const KelvaneContentTypeMessage*>(type.get()) != nullptr;
        // At the top of a discussion board messages are left out, so only threads can be started;
        // inside a thread only messages are offered. Other lists keep all their types.
        if (discussionBoard && (_folder ? !message : message))
            continue;
        options.append(
            {localized(u"addAttachment"_qs) + u' ' + type->name.value_or(QString()), type->ID.value_or(QString())});
    }
    if (_list->enableFolderCreation)
        options.append({localized(u"editOptions.NewFolder"_qs), EditOptionEnum::NEW_FOLDER});
    _itemsView.showAddOptionsPopup(options);
}

void ItemsPresenter::onAddItemSelected(const DialogOption& option)
{
    // Tested first, as this value is no content type's ID; the other options carry the ID that the
    // loop below searches for.
    if (option.value == EditOptionEnum::NEW_FOLDER) {
        dispatch(AppEvent::inputDialog(localized(u"newFolder.InputTitle"_qs), localized(u"newFolder.InputText"_qs),
                                       ownedBy(this, [this](const QString& name) { createFolder(name); }), false));
        return;
    }
    for (const KelvaneContentTypePtr& type : _list->contentTypes.value_or(KelvaneContentTypes())) {
        if (type && type->ID == option.value) {
            dispatch(AppEvent::newItem(_list, type, _folder));
            return;
        }
    }
}

void ItemsPresenter::createFolder(const QString& name)
{
    // An empty name ends in an alert before anything is sent or the busy state begins.
    if (name.isEmpty()) {
        dispatch(AppEvent::urgentAlert(localized(u"operaton.error.NewFolderErrorTitle"_qs),
                                       localized(u"operaton.error.NewFolderErrormessage"_qs)));
        return;
    }
    auto folder = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), _list);
    folder->isFolder = true;
    folder->title = name;
    dispatch(PresenterEvent(PresenterEvent::PREPARE));
    Attributes noValues;
    // On success the read started by refreshItems reports readiness. On failure no read follows,
    // so READY is dispatched by hand before the alert. The last argument places the new folder
    // inside the one shown.
    _dataManager.addItem(folder, noValues, ownedBy(this, [this] { refreshItems(); }),
                         ownedBy(this,
                                 [this](const DataManagerError& failure) {
                                     dispatch(PresenterEvent(PresenterEvent::READY));
                                     dispatch(AppEvent::urgentAlert(QString(), failure.message));
                                 }),
                         _folder);
}

void ItemsPresenter::onShowEditOptionsPopOver(const KelvaneItemPtr& item)
{
    if (!_visualization || !item)
        return;
    // Asked for on each call and not stored, so a changed registration takes effect with the next
    // menu.
    if (IItemOperations* operations = IItemOperations::instance()) {
        _visualization->showOptionsPopup(operations->getEditOptionsForItem(item, false));
        return;
    }
    _visualization->showOptionsPopup({{localized(u"editOptions.ShowItem"_qs), EditOptionEnum::SHOW}});
}

void ItemsPresenter::onEditOptionsClosed(const DialogOption& option, const KelvaneItemPtr& item)
{
    // Looked up again, since the registration may have changed while the menu was open. With none,
    // "show" acts like a tap on the row and other options are ignored.
    IItemOperations* operations = IItemOperations::instance();
    if (!operations) {
        if (option.value == EditOptionEnum::SHOW)
            onItemSelected(item);
        return;
    }
    ItemOperationCallbacks callbacks = ItemOperationCallbacks::withDialogs(bus());
    // A successful operation may change the rows, so they are read again online.
    callbacks.onOperationSucceed = ownedBy(this, [this] { refreshItems(); });
    callbacks.actualView = u"ItemList"_qs;
    callbacks.folder = _folder;
    operations->editPopupCallBack(option, item, callbacks);
}

} // namespace kelvane
