/*
 * Holds what the item screen's layout binds to and passes its taps on to the presenter. The
 * presenter pushes data in through the setters, which store it and emit the change signal of the
 * properties concerned; taps come back through the invokable methods and the bar actions built in
 * the constructor. The read-only rows are kept ready-made in one list, and _summaryRow and
 * _firstFieldRow remember where its parts lie, so that rowTapped can turn a position back into a
 * field. _editMode chooses which bar actions are offered.
 */
#include "ui/screens/ShowItemView.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "presenters/icons/Utils.h"
#include "ui/editors/FieldEditor.h"
#include "ui/popovers/OptionRecords.h"

#include <QVariantMap>

namespace kelvane {

ShowItemView::ShowItemView(QObject* parent)
    : ScreenView(parent)
{
    // The actions exist before setPresenter can be called, so each callback reads _presenter when
    // it runs, not when it is made.
    _back = action(u"back"_qs, u"back"_qs, u"back"_qs, [this] {
        if (_presenter)
            _presenter->onBackButtonClicked();
    });
    _edit = action(u"edit"_qs, u"editButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onEditButtonClicked();
    });
    // Both carry the name that the back key looks for.
    _cancel = action(u"back"_qs, u"cancelButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onCancelEditClicked(false);
    });
    _save = action(
        u"save"_qs, u"saveEdit"_qs, {},
        [this] {
            if (_presenter)
                _presenter->onSaveClicked();
        },
        true);
}

QVariantList ShowItemView::editRows() const
{
    QVariantList rows;
    for (FieldEditor* row : _editRows)
        rows.append(QVariant::fromValue(row));
    return rows;
}

QVariantList ShowItemView::attachmentRows() const
{
    QVariantList rows;
    // The add row comes first, so the attachment at index i is row i + 1; with no names it is the
    // only row.
    rows.append(QVariantMap{{u"kind"_qs, u"add"_qs}, {u"label"_qs, localized(u"addAttachmentList"_qs)}});
    for (const QString& name : _attachmentNames)
        rows.append(QVariantMap{{u"kind"_qs, u"attachment"_qs}, {u"label"_qs, name}});
    return rows;
}

void ShowItemView::setEditData(const QList<KelvaneFieldPtr>& fields, bool attachmentsEnabled,
                               const QStringList& attachmentNames)
{
    // New rows and new editors each time: nothing typed into an earlier form survives.
    const QList<FieldEditor*> old = std::exchange(_editRows, {});
    for (const KelvaneFieldPtr& field : fields) {
        auto* row = new FieldEditor(this);
        // The row takes the presenter as it is now, so setPresenter has to come before
        // setEditData.
        row->setPresenter(_presenter);
        row->prepareField(field);
        _editRows.append(row);
    }
    // Emitted while the old editors still exist, so that bindings can move to the new rows first;
    // deleteLater then leaves their destruction to the event loop.
    Q_EMIT editRowsChanged();
    for (FieldEditor* row : old)
        row->deleteLater();
    _attachmentsEditable = attachmentsEnabled;
    _attachmentNames = attachmentsEnabled ? attachmentNames : QStringList();
    Q_EMIT attachmentRowsChanged();
}

void ShowItemView::setAttachments(const QStringList& names)
{
    // Only the names change here, so what was typed into the field editors stays, unlike after
    // setEditData.
    _attachmentNames = names;
    Q_EMIT attachmentRowsChanged();
}

void ShowItemView::setShowSingleAttachmentButton(bool shown, bool hasDocument, const QString& label)
{
    _documentShown = shown;
    _hasDocument = hasDocument;
    _documentLabel = label;
    Q_EMIT documentChanged();
}

void ShowItemView::removeAttachment(const QString& name)
{
    if (_presenter)
        _presenter->onDeleteAttachmentClicked(name);
}

void ShowItemView::fileSourceChosen(const QString& source)
{
    if (!_presenter)
        return;
    if (source == u"localFiles")
        _presenter->onAddAttachmentClicked();
    else if (source == u"sdCard")
        _presenter->onAddFromSharedFiles();
}

void ShowItemView::setData(const QList<FieldsViewCellData>& rows, bool attachmentsShown, const QStringList&,
                           const QStringList& summary)
{
    _fieldRows = rows;
    _rows.clear();
    // No row has position -1, so an index left from an earlier call cannot catch a tap once the
    // attachments are hidden.
    _summaryRow = -1;
    const auto header = [this](const QString& key) {
        _rows.append(QVariantMap{{u"kind"_qs, u"header"_qs}, {u"label"_qs, localized(key)}});
    };
    if (attachmentsShown) {
        header(u"itemsView.attachmentsLabel"_qs);
        _summaryRow = int(_rows.size());
        _rows.append(QVariantMap{
            {u"kind"_qs, u"summary"_qs}, {u"fieldName"_qs, summary.value(0)}, {u"fieldValue"_qs, summary.value(1)}});
    }
    header(u"itemsView.propertiesLabel"_qs);
    // With attachments shown the rows are header 0, summary 1 and header 2, so the fields start at
    // 3; without them the one header puts the start at 1.
    _firstFieldRow = int(_rows.size());
    for (const FieldsViewCellData& row : rows) {
        _rows.append(QVariantMap{
            {u"kind"_qs, u"field"_qs}, {u"fieldName"_qs, row.fieldName}, {u"fieldValue"_qs, row.fieldValue}});
    }
    Q_EMIT rowsChanged();
}

void ShowItemView::rowTapped(int position, QObject* row)
{
    if (!_presenter)
        return;
    if (position == _summaryRow) {
        _lastTappedRow = row;
        _presenter->onItemImageClicked(row);
        return;
    }
    // With _firstFieldRow 3, position 4 is field 1. Headers lie below _firstFieldRow and fail the
    // first test.
    const int field = position - _firstFieldRow;
    if (position < _firstFieldRow || field >= _fieldRows.size())
        return;
    // Stored before the presenter is told, because showLargeTextPopup takes its anchor from here
    // and may be called during onFieldClicked.
    _lastTappedRow = row;
    const FieldsViewCellData tapped = _fieldRows.at(field);
    _presenter->onFieldClicked(tapped);
}

void ShowItemView::imageTapped(QObject* image)
{
    if (_presenter && _tapToOpen)
        _presenter->onItemImageClicked(image);
}

void ShowItemView::showLargeTextPopup(const FieldsViewCellData& row)
{
    Q_EMIT largeTextRequested(row.fieldValue, _lastTappedRow);
}

void ShowItemView::setHeaderTitle(const QString& text)
{
    _headerTitle = text;
    Q_EMIT headerChanged();
}

void ShowItemView::setDecription(const QString& text)
{
    _description = text;
    Q_EMIT headerChanged();
}

void ShowItemView::setCreatedDate(const QString& text)
{
    _createdDate = text;
    Q_EMIT headerChanged();
}

void ShowItemView::setCreatedDateBy(const QString& text)
{
    _createdBy = text;
    Q_EMIT headerChanged();
}

void ShowItemView::setModifiedDate(const QString& text)
{
    _modifiedDate = text;
    Q_EMIT headerChanged();
}

void ShowItemView::setModifiedDateBy(const QString& text)
{
    _modifiedBy = text;
    Q_EMIT headerChanged();
}

void ShowItemView::setImage(const QString& imageId, const QString& defaultImageId)
{
    _image = QUrl(Utils::resolveImage(imageId, defaultImageId));
    Q_EMIT headerChanged();
}

void ShowItemView::setTapToOpenState(bool enabled)
{
    _tapToOpen = enabled;
    Q_EMIT headerChanged();
}

void ShowItemView::toogleEditModeOn(bool newItem)
{
    _editMode = true;
    // A new item's header shows no dates and its picture takes no tap.
    _newItemHeader = newItem;
    // Only switched off here: with newItem false it keeps its value, and toogleEditModeOff leaves
    // it alone, so it takes setTapToOpenState to turn it on again.
    if (newItem)
        _tapToOpen = false;
    Q_EMIT headerChanged();
    Q_EMIT barsChanged();
}

void ShowItemView::toogleEditModeOff()
{
    _editMode = false;
    _newItemHeader = false;
    Q_EMIT headerChanged();
    Q_EMIT barsChanged();
}

void ShowItemView::showEditOptionsPopup(const QList<DialogOption>& options)
{
    // Kept because only an index comes back: editOptionChosen looks it up in the list last shown.
    _editOptions = options;
    const QVariantList records = optionRecords(options);
    Q_EMIT editOptionsRequested(records);
}

void ShowItemView::editOptionChosen(int index)
{
    if (_presenter && index >= 0 && index < _editOptions.size())
        _presenter->onEditOptionSelected(_editOptions.at(index));
}

void ShowItemView::setShowEditButton(bool shown)
{
    _edit->setVisible(shown);
    Q_EMIT barsChanged();
}

void ShowItemView::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

QList<BarAction*> ShowItemView::actionContent() const
{
    if (_editMode)
        return {_save};
    return _edit->isVisible() ? QList<BarAction*>{_edit} : QList<BarAction*>{};
}

} // namespace kelvane
