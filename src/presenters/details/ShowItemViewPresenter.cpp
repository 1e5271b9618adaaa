/*
 * Fills the display form of one item and turns taps on it into events or popups. When `_editMode`
 * is off, `prepare` has `fillDisplay` push the header, dates, field rows and attachment summary to
 * the view; `displayRows` builds the rows and `rowKind` fixes what a tap on each will do, which
 * `onFieldClicked` later reads back from the row. The option menu goes through the shared
 * `IItemOperations` instance, and a finished operation returns through `goBack`, which runs the
 * caller's callback before it sends READY. The bus is held weakly, so it is checked for null
 * before use.
 */
#include "presenters/details/ShowItemViewPresenter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/formatters/FieldFormatter.h"
#include "domain/util/Utilities.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/icons/Images.h"
#include "presenters/items/IItemOperations.h"

namespace kelvane {

namespace {

// The result is a pointer to a shared constant, and `onFieldClicked` compares it by address, so a
// row must carry one of these very objects and not a copy. The tests run from most to least
// specific: HTML note, URL, silent type, then NORMAL for the rest.
const FieldFormatTypeEnum* rowKind(const KelvaneField& field, const QString& text)
{
    if (field.isNote() && text.startsWith(u"<div"_qs, Qt::CaseInsensitive) && text.contains(u"</div>"_qs))
        return &FieldFormatTypeEnum::HTML_CONTENT;
    if (field.type == u"URL")
        return &FieldFormatTypeEnum::URL;
    // A calculated field is judged by the type of its result: with ResultType "Currency" it
    // becomes NONE, with "Text" it becomes NORMAL. The type is copied into a local so that the
    // shared field record stays unchanged.
    std::optional<QString> type = field.type;
    if (type == u"Calculated")
        type = attributeText(field.attributes, u"ResultType"_qs);
    static const QStringList silent = {u"Currency"_qs, u"DateTime"_qs, u"Number"_qs,
                                       u"Integer"_qs,  u"Computed"_qs, u"Boolean"_qs};
    // A field without a type is NORMAL, as the list is searched only when `type` holds a value.
    return type && silent.contains(*type) ? &FieldFormatTypeEnum::NONE : &FieldFormatTypeEnum::NORMAL;
}

} // namespace

ShowItemViewPresenter::ShowItemViewPresenter(EventDispatcher& bus, IShowItemView& view, IDataManager& dataManager,
                                             GoBack goBack, ItemImage itemImage, KelvaneItemPtr item,
                                             KelvaneItemPtr folder, bool editMode, bool newItemMode, QObject* parent)
    : QObject(parent)
    , _bus(&bus)
    , _view(view)
    , _dataManager(dataManager)
    , _goBack(std::move(goBack))
    , _itemImage(std::move(itemImage))
    , _item(std::move(item))
    , _folder(std::move(folder))
    , _editMode(editMode)
    , _newItemMode(newItemMode)
{
    // Comes last, when the members are initialised, so a view that calls back at once finds them
    // filled. The view and the data manager are kept as plain references and must outlive this
    // presenter.
    _view.setPresenter(this);
}

// Fills the form for the current mode and then calls `readyFunction`, which may be empty.
void ShowItemViewPresenter::prepare(std::function<void()> readyFunction)
{
    if (_editMode) {
        // Cancel shows the item as it was: the values typed go into the item being edited only.
        if (!_newItemMode && !_shownItem)
            _shownItem = _item->cloneForEdit();
        fillEdit();
    } else {
        fillDisplay();
    }
    if (readyFunction)
        readyFunction();
}

// Gives no rows when the item has no list, the list doesn't know its content type, or that type
// has no fields. A field that has no value still gets a row, with empty text.
QList<FieldsViewCellData> ShowItemViewPresenter::displayRows(const KelvaneItem& item)
{
    QList<FieldsViewCellData> rows;
    const KelvaneListPtr list = item.list();
    const KelvaneContentTypePtr type = list ? list->getContentType(item.contentTypeId) : nullptr;
    if (!type || !type->fields)
        return rows;
    const bool wikiPage = item.isWiki();
    const KelvaneFields& fields = *type->fields;
    // The first field, the content type itself, never gives a row.
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const KelvaneFieldPtr& field = fields.at(i);
        if (!field || field->isReserved || !field->showInDisplayForm || field->hidden)
            continue;
        if (wikiPage && field->attributeName == u"ows_WikiField")
            continue;
        // The raw attribute is formatted only when it is present and not empty. If the formatter
        // returns nothing, the raw text is shown, so a stored value doesn't vanish from the form.
        const std::optional<QString> raw = attributeText(item.attributes, field->attributeName);
        std::optional<QString> text;
        if (raw && !raw->isEmpty())
            text =
                FieldFormatter::getInstance().getFormattedValue(*field, raw, FieldFormatter::optionsFor(*field, item));
        if (!text || text->isEmpty())
            text = raw.value_or(QString());
        // The row keeps the field itself because `onFieldClicked` needs its `attributeName` to
        // find the raw value again.
        rows.append({.fieldName = field->displayName.value_or(QString()),
                     .fieldValue = *text,
                     .fieldType = rowKind(*field, *text),
                     .field = field});
    }
    return rows;
}

// Needs a non-null `_item`, which is dereferenced at once. The list may be null, and each use of
// it below allows for that.
void ShowItemViewPresenter::fillDisplay()
{
    const KelvaneItem& item = *_item;
    const KelvaneListPtr list = item.list();
    _view.setBackVisibility(true);
    // The option menu lists the item operations; without them there is nothing to offer.
    _view.setShowEditButton(IItemOperations::instance() != nullptr);
    // The creation date tells a stored item from a new one: without it the title comes from the
    // localized new-item texts, and an external list has its own header and no description.
    if (item.createdDate) {
        _view.setHeaderTitle(item.title.value_or(QString()));
        _view.setTitle(item.title.value_or(QString()));
        _view.setDecription(item.description.value_or(QString()));
    } else {
        _view.setTitle(localized(u"newItem"_qs));
        if (list && list->templateId() == KelvaneListTemplateEnum::ListTemplateExternal) {
            _view.setHeaderTitle(localized(u"externalListItem"_qs));
            _view.setDecription(QString());
        } else {
            _view.setHeaderTitle(localized(u"newItem.title"_qs));
            _view.setDecription(localized(u"newItem.description"_qs));
        }
    }
    // A missing date leaves the view's date untouched, while a missing author name is pushed as an
    // empty string.
    if (item.createdDate)
        _view.setCreatedDate(Utilities::getCustomDateFormat(*item.createdDate));
    _view.setCreatedDateBy(item.createdByText.value_or(QString()));
    if (item.modifiedDate)
        _view.setModifiedDate(Utilities::getCustomDateFormat(*item.modifiedDate));
    _view.setModifiedDateBy(item.modifiedByText.value_or(QString()));
    _view.setTapToOpenState(item.hasAsociatedContent());
    _view.setImage(Images::getImageId(item, Images::SIZE_NORMAL), Images::getDefaultImageId(item, Images::SIZE_NORMAL));

    QStringList names;
    for (const KelvaneAttachmentPtr& attachment : item.attachments) {
        if (attachment)
            names.append(attachment->title.value_or(QString()));
    }
    // One attachment is summed up by its name, any other number by a count: three give "3 " plus
    // the localized word for files, none gives "0 ". Null entries were skipped above and don't
    // count.
    const QStringList summary = names.size() == 1
        ? QStringList{localized(u"itemsView.fileName"_qs), names.first()}
        : QStringList{localized(u"itemsView.attachmentCount"_qs),
                      QString::number(names.size()) + u' ' + localized(u"itemsView.files"_qs)};
    const bool attachmentsShown = list && !list->isLibrary() && list->enableAttachments;
    _view.setData(displayRows(item), attachmentsShown, names, summary);
    // Only a library item can show as checked out; elsewhere the status is ignored, whatever its
    // value.
    _view.setCheckOutStatus(list && list->isLibrary() && item.checkOutStatus != 0);
    _view.toogleEditModeOff();
}

// A NONE row matches no branch, so a tap on it does nothing.
void ShowItemViewPresenter::onFieldClicked(const FieldsViewCellData& row)
{
    if (row.fieldType == &FieldFormatTypeEnum::URL) {
        // The raw attribute is read again because `fieldValue` holds formatted text, while
        // `splitUrlValue` takes the address and its description from the stored form. Without a
        // description the address serves as the title.
        const std::optional<QString> raw =
            row.field ? attributeText(_item->attributes, row.field->attributeName) : std::nullopt;
        if (!raw)
            return;
        const Utilities::UrlValue link = Utilities::splitUrlValue(*raw);
        dispatch(AppEvent::urlSelected(link.url, link.description.value_or(link.url)));
    } else if (row.fieldType == &FieldFormatTypeEnum::HTML_CONTENT) {
        dispatch(AppEvent::htmlContentSelected(row.fieldValue, row.fieldName));
    } else if (row.fieldType == &FieldFormatTypeEnum::NORMAL) {
        _view.showLargeTextPopup(row);
    }
}

void ShowItemViewPresenter::onItemImageClicked(QObject* anchor)
{
    if (_itemImage)
        _itemImage(_item, anchor);
}

void ShowItemViewPresenter::onBackButtonClicked()
{
    goBack(_changedOnServer);
}

void ShowItemViewPresenter::goBack(bool reload)
{
    // The callback may end this presenter with its screen.
    QPointer<ShowItemViewPresenter> guard(this);
    // Copied to a local because members can't be touched once the callback has destroyed this
    // presenter. The bus may go as well, hence the weak pointer and the check before READY is
    // sent.
    const QPointer<EventDispatcher> bus = _bus;
    if (_goBack)
        _goBack(reload);
    if (bus)
        bus->dispatchEvent(PresenterEvent(PresenterEvent::READY));
}

void ShowItemViewPresenter::onEditButtonClicked()
{
    if (IItemOperations* operations = IItemOperations::instance())
        _view.showEditOptionsPopup(operations->getEditOptionsForItem(_item, true));
    else
        _view.showEditOptionsPopup({});
}

void ShowItemViewPresenter::onEditOptionSelected(const DialogOption& option)
{
    IItemOperations* operations = IItemOperations::instance();
    if (!operations)
        return;
    // One clone serves both the operation and the switch to the edit form, so both work on the
    // same object and `_item` keeps its values.
    const KelvaneItemPtr copy = _item->cloneForEdit();
    if (!_bus)
        return;
    ItemOperationCallbacks callbacks = ItemOperationCallbacks::withDialogs(*_bus);
    // A completed operation leaves the screen with a reload, whatever `_changedOnServer` says.
    callbacks.onOperationSucceed = ownedBy(this, [this] { goBack(true); });
    callbacks.actualView = u"showItem"_qs;
    callbacks.folder = _folder;
    callbacks.toogleEditView = ownedBy(this, [this, copy] { toogleEditView(copy); });
    operations->editPopupCallBack(option, copy, callbacks);
}

void ShowItemViewPresenter::dispatch(const Event& event)
{
    if (_bus)
        _bus->dispatchEvent(event);
}

} // namespace kelvane
