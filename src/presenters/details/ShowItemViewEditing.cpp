/*
 * Runs the edit mode of the item screen, from filling the form to saving or cancelling it.
 * toogleEditView puts a working copy into _item and keeps the displayed item in _shownItem;
 * fillEdit then hands the editable fields to the view, and prepareField gives a row its editor and
 * start value. Entries come back through onUpdateValueRequested and fileChosen and change only
 * _item, until onSaveClicked validates them, collects the attributes and passes the write to
 * writeOrQueue. Cancelling puts _shownItem back, while a save that was stored in part replaces
 * _item with the server's item, if there is one.
 */
#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/editor/FieldEditorFactory.h"
#include "domain/fields/FieldValidation.h"
#include "domain/fields/KelvaneFieldTypeDateTime.h"
#include "domain/records/KelvaneValues.h"
#include "presenters/base/AppEvent.h"
#include "presenters/base/PresenterEvent.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "presenters/editing/LookupPresenter.h"
#include "presenters/editing/OfflineWrite.h"
#include "presenters/icons/Images.h"

#include <QFileInfo>

namespace kelvane {

namespace {

const QString documentPathKey = u"_DocumentPath"_qs;

// Names the types whose values travel to and from the editor as SelectItem rows. A field without a
// type is not one of them.
bool isPickerType(const KelvaneField& field)
{
    static const QStringList pickers = {u"Lookup"_qs, u"LookupMulti"_qs, u"User"_qs, u"UserMulti"_qs};
    return field.type && pickers.contains(*field.type);
}

bool isMultiPicker(const KelvaneField& field)
{
    // A missing type compares unequal to both texts, so it needs no check of its own.
    return field.type == u"LookupMulti" || field.type == u"UserMulti";
}

void setAttribute(KelvaneItem& item, const QString& name, const QVariant& value)
{
    // An item may come without an attribute map, so the first write creates it.
    if (!item.attributes)
        item.attributes = std::make_shared<Attributes>();
    item.attributes->insert(name, value);
}

/// What the edit form says of a field whose value is not accepted: the field's name, a line break and the reason.
QString validationMessage(const KelvaneField& field, const FieldValidation& validation)
{
    QString reason;
    if (validation.state() == FieldValidationStateEnum::REQUIRED) {
        reason = localized(u"validation.required"_qs);
    } else {
        QStringList arguments;
        for (const QVariant& parameter : validation.msgParameters().value_or(QVariantList()))
            arguments.append(parameter.toString());
        reason = localized(validation.errorMessage().value_or(QString()), arguments);
    }
    return localized(u"validation.field"_qs, {field.displayName.value_or(QString())}) + u'\n' + reason;
}

/// The picker's rows for the field's current values.
QList<SelectItem> pickerRows(const KelvaneField& field, const KelvaneItem& item)
{
    QList<SelectItem> rows;
    const QVariant value = field.getValue(item);
    KelvaneLookUpValues values;
    // The exact type is checked as well, because canConvert also accepts types that merely
    // convert. A value of neither type, such as an invalid QVariant, leaves the picker without
    // rows.
    if (value.canConvert<KelvaneLookUpValues>() && value.typeId() == qMetaTypeId<KelvaneLookUpValues>())
        values = value.value<KelvaneLookUpValues>();
    else if (value.typeId() == qMetaTypeId<KelvaneLookUpValue>())
        values.append(value.value<KelvaneLookUpValue>());
    // The id travels as the row's value; onUpdateValueRequested reads it back from there when the
    // picks return.
    for (const KelvaneLookUpValue& one : values)
        rows.append({.label = one.label.value_or(QString()), .value = one.id});
    return rows;
}

} // namespace

QList<KelvaneFieldPtr> ShowItemViewPresenter::editableFields(const KelvaneItem& item)
{
    QList<KelvaneFieldPtr> fields;
    const KelvaneListPtr list = item.list();
    // The fields come from the item's content type in its list. If the list, the type or its
    // fields are missing, the form gets no rows.
    const KelvaneContentTypePtr type = list ? list->getContentType(item.contentTypeId) : nullptr;
    if (!type || !type->fields)
        return fields;
    for (const KelvaneFieldPtr& field : *type->fields) {
        if (field && field->isEditable())
            fields.append(field);
    }
    return fields;
}

QStringList ShowItemViewPresenter::keptAttachmentNames() const
{
    QStringList names;
    for (const KelvaneAttachmentPtr& attachment : _item->attachments) {
        // An attachment marked Delete stays in the item's list with its flag, but its name is no
        // longer shown.
        if (attachment && attachment->updateFlag != KelvaneAttachmentUpdateEnum::Delete)
            names.append(attachment->title.value_or(QString()));
    }
    return names;
}

void ShowItemViewPresenter::fillEdit()
{
    const KelvaneItem& item = *_item;
    const KelvaneListPtr list = item.list();
    const bool library = list && list->isLibrary();
    // validationProblem and onSaveClicked walk this same list, so a field left out here is neither
    // checked nor sent.
    _editableFields = editableFields(item);
    _view.setBackVisibility(true);
    if (_newItemMode) {
        _view.setTitle(localized(u"newItem"_qs));
        _view.setHeaderTitle(localized(u"newItem.title"_qs));
        _view.setDecription(localized(u"newItem.description"_qs));
    } else {
        _view.setTitle(item.title.value_or(QString()));
        _view.setHeaderTitle(item.title.value_or(QString()));
        _view.setDecription(item.description.value_or(QString()));
    }
    _view.setImage(Images::getImageId(item, Images::SIZE_NORMAL), Images::getDefaultImageId(item, Images::SIZE_NORMAL));
    // A library item has one document, so it gets this single row and never the attachments
    // section below, even when its list enables attachments. For a new item the row starts as the
    // one that adds a document.
    _view.setShowSingleAttachmentButton(library, !_newItemMode,
                                        _newItemMode ? localized(u"attachmentList.edit.addDocument"_qs)
                                                     : item.documentName().value_or(QString()));
    _view.setEditData(_editableFields, !library && list && list->enableAttachments, keptAttachmentNames());
    _view.toogleEditModeOn(_newItemMode);
}

void ShowItemViewPresenter::toogleEditView(const KelvaneItemPtr& copy)
{
    // A second call during editing would store the working copy as _shownItem and lose the item
    // that cancelling restores.
    if (_editMode || !copy)
        return;
    _shownItem = _item;
    _item = copy;
    _editMode = true;
    fillEdit();
}

void ShowItemViewPresenter::prepareField(const KelvaneFieldPtr& field, IEditableFieldView& row)
{
    if (!field)
        return;
    row.setFieldLabel(field->displayName.value_or(QString()));
    row.setRequired(field->required);
    const auto makeLookupPresenter = [this, field]() {
        // A picker that could not read its people would stay empty: the failure is shown as any other read's.
        return new LookupPresenter(
            _dataManager, field, _item->list(), ownedBy(this, [this](const DataManagerError& failure) {
                dispatch(AppEvent::dataManagerRequestFailed(std::make_shared<DataManagerError>(failure)));
            }));
    };
    IFieldValueEditor* editor = FieldEditorFactory::createValueEditor(
        row, *field, makeLookupPresenter, KelvaneFieldTypeDateTime::holdsDayAlone(*field, *_item));
    // A field without an editor keeps its caption and required mark but gets no value.
    if (!editor)
        return;
    // Pickers are tested before pass-through editors, here and in onUpdateValueRequested, so a
    // value is read back in the same form in which the editor received it.
    if (isPickerType(*field))
        editor->setValue(QVariant::fromValue(pickerRows(*field, *_item)));
    else if (editor->isPassThrough()) {
        const std::optional<QString> raw = attributeText(_item->attributes, field->attributeName);
        // A missing attribute becomes an invalid QVariant, which the editor can tell from a text
        // that is present but empty.
        editor->setValue(raw ? QVariant(*raw) : QVariant());
    } else
        editor->setValue(field->getValue(*_item));
}

// Stores one entry in _item in the form that its field needs, then reports it to the row. The type
// of the value decides first, then the kind of field, then the editor; whatever matches none of
// these goes through the field's own setValue.
void ShowItemViewPresenter::onUpdateValueRequested(const KelvaneFieldPtr& field, IEditableFieldView& row,
                                                   const QVariant& value)
{
    if (!field)
        return;
    KelvaneItem& item = *_item;
    IFieldValueEditor* editor = row.valueEditor();
    if (value.typeId() == qMetaTypeId<KelvaneURL>()) {
        const KelvaneURL link = value.value<KelvaneURL>();
        // Address and title are joined into one text: address A with title B is stored as "A, B".
        // An empty link becomes an empty text, not a lone comma.
        setAttribute(item, field->attributeName,
                     link.isEmpty() ? QString()
                                    : link.url.value_or(QString()) + u", "_qs + link.title.value_or(QString()));
    } else if (isPickerType(*field)) {
        KelvaneLookUpValues values;
        for (const SelectItem& picked : value.value<QList<SelectItem>>())
            values.append({.id = picked.value.toString(), .label = picked.label});
        // A multi-value field takes the whole list, even an empty one, while a single field takes
        // the first pick. Clearing a single field is handled apart, because first() must not be
        // called on an empty list.
        if (isMultiPicker(*field))
            field->setValue(item, QVariant::fromValue(values));
        else if (values.isEmpty())
            setAttribute(item, field->attributeName, QString());
        else
            field->setValue(item, QVariant::fromValue(values.first()));
    } else if (editor && editor->isPassThrough()) {
        // A check box reports true or false; the server's yes/no values are "1" and "0".
        if (value.typeId() == QMetaType::Bool)
            setAttribute(item, field->attributeName, value.toBool() ? u"1"_qs : u"0"_qs);
        else
            setAttribute(item, field->attributeName, value.toString());
    } else if (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid()) {
        // Boxes that name no day of the calendar: refused at once, and the field keeps its value.
        dispatch(AppEvent::urgentAlert(localized(u"validation.title"_qs),
                                       validationMessage(*field, field->validateValue(value))));
        // The row gets the stored value instead of the refused one, and the return skips the call
        // below that would report the refused entry as accepted.
        row.valueUpdated(field->getValue(item));
        return;
    } else {
        field->setValue(item, value);
    }
    row.valueUpdated(value);
}

void ShowItemViewPresenter::onViewPictureButtonClicked(const QString& title, const QString& url)
{
    // Without a title the caption is the text after the last slash: "photos/cat.png" gives
    // "cat.png". With no slash lastIndexOf returns -1, so mid(0) takes the whole text.
    dispatch(AppEvent::urlSelected(url, title.isEmpty() ? url.mid(url.lastIndexOf(u'/') + 1) : title));
}

void ShowItemViewPresenter::onLinkRefused(const QString& url)
{
    dispatch(
        AppEvent::urgentAlert(localized(u"unsafeAddress.title"_qs), localized(u"unsafeAddress.message"_qs, {url})));
}

std::optional<QString> ShowItemViewPresenter::validationProblem() const
{
    const KelvaneListPtr list = _item->list();
    // Only a new library item must have a document chosen here; an existing one skips this check.
    // It comes before the fields, and the first problem found ends the method, so one message is
    // shown at a time.
    if (_newItemMode && list && list->isLibrary()
        && attributeText(_item->attributes, documentPathKey).value_or(QString()).isEmpty())
        return localized(u"validation.libraryWithoutAttachment"_qs);
    for (const KelvaneFieldPtr& field : _editableFields) {
        const FieldValidation validation = field->validateValue(field->getValue(*_item));
        if (validation.state() != FieldValidationStateEnum::VALIDATED)
            return validationMessage(*field, validation);
    }
    return std::nullopt;
}

void ShowItemViewPresenter::onSaveClicked()
{
    if (!_editMode)
        return;
    if (const std::optional<QString> problem = validationProblem()) {
        dispatch(AppEvent::urgentAlert(localized(u"validation.title"_qs), *problem));
        return;
    }
    Attributes attributes;
    for (const KelvaneFieldPtr& field : _editableFields) {
        // A field for which no attribute text is found is left out of the map instead of being
        // sent as empty.
        if (const std::optional<QString> value = attributeText(_item->attributes, field->attributeName))
            attributes.insert(field->attributeName, *value);
    }
    // Sent only after validation has passed: the early return above sends no READY that would take
    // the busy overlay down again.
    dispatch(PresenterEvent(PresenterEvent::PREPARE));
    const KelvaneListPtr list = _item->list();
    if (list && list->isLibrary()) {
        // For a library item the key goes into the map even when no path was chosen, then with an
        // invalid QVariant as its value.
        const std::optional<QString> path = attributeText(_item->attributes, documentPathKey);
        attributes.insert(documentPathKey, path ? QVariant(*path) : QVariant());
    }
    // Going back announces readiness, which hides the busy overlay.
    Callback<bool> saved = [this](bool queued) {
        if (queued) {
            const auto [title, message] = queuedChangeAlert();
            dispatch(AppEvent::urgentAlert(title, message));
        }
        goBack(true);
    };
    ErrorCallback failure = [this](const DataManagerError& error) { saveFailed(error); };
    // The lambda holds its own item pointer, attributes and folder, so replacing _item later does
    // not redirect the write. The item itself is shared with the form, not copied.
    const ItemWrite write = [this, item = _item, attributes, folder = _folder](Callback<> success, ErrorCallback error,
                                                                               DataManagerContextPtr context) mutable {
        // The ID decides between adding and updating, not _newItemMode: an item without one is
        // added.
        if (!item->ID)
            _dataManager.addItem(item, attributes, std::move(success), std::move(error), folder, std::move(context));
        else
            _dataManager.updateItem(item, attributes, folder, std::move(success), std::move(error), std::move(context));
    };
    writeOrQueue(this, list, write, std::move(saved), std::move(failure));
}

void ShowItemViewPresenter::saveFailed(const DataManagerError& error)
{
    // READY ends the busy state before an alert appears. Unless the item was partly saved, edit
    // mode stays on and _item keeps its entries, so the user can correct them and save again.
    dispatch(PresenterEvent(PresenterEvent::READY));
    if (error.partlySaved) {
        savedInPart(error);
        return;
    }
    dispatch(AppEvent::urgentAlert(
        QString(), error.message.isEmpty() ? localized(u"operaton.error.defaultMessage"_qs) : error.message));
}

void ShowItemViewPresenter::savedInPart(const DataManagerError& error)
{
    const KelvaneListPtr list = _item->list();
    const QString saved = list && list->isLibrary() ? u"saveError.partial.document"_qs : u"saveError.partial.item"_qs;
    const QString reason = error.message.isEmpty() ? localized(u"operaton.error.defaultMessage"_qs) : error.message;
    dispatch(AppEvent::urgentAlert(localized(u"saveError.partial.title"_qs), localized(saved, {reason})));
    // What the form still holds is no longer what the server has: the screen shows the server's item instead.
    _changedOnServer = true;
    // Without the server's item there is nothing correct to display, so the screen is left,
    // reporting a change.
    if (!error.savedItem) {
        goBack(true);
        return;
    }
    // The server's item replaces the working copy, and the item kept for cancelling is dropped as
    // outdated. Clearing both flags makes the next edit start as that of an existing item.
    _item = error.savedItem;
    _shownItem = nullptr;
    _editMode = false;
    _newItemMode = false;
    fillDisplay();
}

void ShowItemViewPresenter::onCancelEditClicked(bool)
{
    if (!_editMode)
        return;
    // A new item has no stored state to fall back to, so cancelling leaves the screen and reports
    // no change.
    if (_newItemMode) {
        goBack(false);
        return;
    }
    _editMode = false;
    // The exchange restores the displayed item and empties _shownItem in one step, so no old
    // pointer is left for the next edit. The working copy and its entries are let go.
    if (_shownItem)
        _item = std::exchange(_shownItem, nullptr);
    // A screen that opened on the edit form had no display rows: they are filled from the item as stored, which the
    // edit copy left untouched.
    fillDisplay();
}

std::optional<QString> ShowItemViewPresenter::extensionFilter() const
{
    const KelvaneListPtr list = _item->list();
    // Only an existing library item limits the choice, to the extension of its present document;
    // new items and plain attachments take any file.
    if (_newItemMode || !list || !list->isLibrary())
        return std::nullopt;
    const QString path = _item->getItemPath().value_or(QString());
    const qsizetype dot = path.lastIndexOf(u'.');
    // The text after the last dot counts: in "docs/report.docx" the dot is at 11, so mid(12) gives
    // "docx".
    return dot < 0 ? path : path.mid(dot + 1);
}

void ShowItemViewPresenter::onAddAttachmentClicked()
{
    // Both ways of choosing a file end in fileChosen. ownedBy binds the answer to this presenter,
    // so a choice made after it is gone is dropped.
    dispatch(AppEvent::showLocalFilesDialog(
        ownedBy(this, [this](const QFileInfo& file) { fileChosen(file.fileName(), file.absoluteFilePath()); }),
        extensionFilter()));
}

void ShowItemViewPresenter::onAddFromSharedFiles()
{
    dispatch(AppEvent::showFileChooser(
        ownedBy(this, [this](const QFileInfo& file) { fileChosen(file.fileName(), file.absoluteFilePath()); }),
        extensionFilter()));
}

void ShowItemViewPresenter::fileChosen(const QString& fileName, const QString& url)
{
    KelvaneItem& item = *_item;
    const KelvaneListPtr list = item.list();
    const bool library = list && list->isLibrary();
    if (!library) {
        // Outside a library the title is what onDeleteAttachmentClicked finds an attachment by, so
        // a name already in the list is not added twice.
        for (const KelvaneAttachmentPtr& attachment : item.attachments) {
            if (attachment && attachment->title == fileName)
                return;
        }
    }
    auto attachment = std::make_shared<KelvaneAttachment>(fileName, url, KelvaneAttachmentUpdateEnum::Add);
    if (library) {
        // The path attribute and the attachment entry are changed together: validation and saving
        // read the path, while the entry holds the document's name and flag. A second choice
        // replaces the last entry instead of adding one.
        setAttribute(item, documentPathKey, url);
        if (!item.attachments.isEmpty())
            item.attachments.removeLast();
        item.attachments.append(attachment);
        _view.setShowSingleAttachmentButton(true, true, fileName);
    } else {
        item.attachments.append(attachment);
        _view.setAttachments(keptAttachmentNames());
    }
}

void ShowItemViewPresenter::onDeleteAttachmentClicked(const QString& name)
{
    KelvaneItem& item = *_item;
    const KelvaneListPtr list = item.list();
    if (list && list->isLibrary()) {
        // The key stays with an empty value, so a new library item is refused by validationProblem
        // until another document is chosen.
        if (item.attributes)
            item.attributes->insert(documentPathKey, QVariant());
        for (const KelvaneAttachmentPtr& attachment : item.attachments) {
            if (attachment && attachment->title == name)
                attachment->updateFlag = KelvaneAttachmentUpdateEnum::NoChanges;
        }
        _view.setShowSingleAttachmentButton(true, false, localized(u"attachmentList.edit.addDocument"_qs));
        return;
    }
    for (qsizetype i = 0; i < item.attachments.size(); ++i) {
        const KelvaneAttachmentPtr& attachment = item.attachments.at(i);
        if (!attachment || attachment->title != name)
            continue;
        // A file added during this edit is not stored yet, so its entry is simply removed. A
        // stored one must stay in the list, flagged Delete, for the removal to be known.
        if (attachment->updateFlag == KelvaneAttachmentUpdateEnum::Add)
            item.attachments.removeAt(i);
        else
            attachment->updateFlag = KelvaneAttachmentUpdateEnum::Delete;
        // Only the first match is handled. The loop must end here, since removeAt shifts the later
        // entries and leaves the reference invalid.
        break;
    }
    _view.setAttachments(keptAttachmentNames());
}

} // namespace kelvane
