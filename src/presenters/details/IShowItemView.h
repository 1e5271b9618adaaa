#pragma once

#include "domain/fields/KelvaneField.h"
#include "presenters/base/ChoiceRecords.h"
#include "presenters/details/FieldsViewCellData.h"
#include "presenters/items/INavigableView.h"

#include <QList>
#include <QStringList>

namespace kelvane {

class ShowItemViewPresenter;

/// The item screen, as its presenter drives it. Display mode fills the header and the read-only rows; edit mode
/// makes one field editing row per editable field, and the attachments or the document to keep.
class IShowItemView : public INavigableView
{
public:
    virtual void setPresenter(ShowItemViewPresenter* presenter) = 0;
    /// The rows; whether the attachments section shows; the attachment names; the summary [label, value].
    virtual void setData(const QList<FieldsViewCellData>& rows, bool attachmentsShown,
                         const QStringList& attachmentNames, const QStringList& summary) = 0;
    virtual void showLargeTextPopup(const FieldsViewCellData& row) = 0;
    virtual void setHeaderTitle(const QString& text) = 0;
    virtual void setDecription(const QString& text) = 0;
    virtual void setCreatedDate(const QString& text) = 0;
    virtual void setCreatedDateBy(const QString& text) = 0;
    virtual void setModifiedDate(const QString& text) = 0;
    virtual void setModifiedDateBy(const QString& text) = 0;
    /// The header icon; the default shows when the first has no picture.
    virtual void setImage(const QString& imageId, const QString& defaultImageId) = 0;
    /// Whether a tap on the header icon is taken.
    virtual void setTapToOpenState(bool enabled) = 0;
    virtual void toogleEditModeOn(bool newItem = false) = 0;
    virtual void toogleEditModeOff() = 0;
    /// The item option menu at the edit button.
    virtual void showEditOptionsPopup(const QList<DialogOption>& options) = 0;
    virtual void setCheckOutStatus(bool checkedOut) = 0;
    virtual void setShowEditButton(bool shown) = 0;

    // The edit form.
    /// One field editing row per field, in order; whether attachments can be added; the names of those kept.
    virtual void setEditData(const QList<KelvaneFieldPtr>& fields, bool attachmentsEnabled,
                             const QStringList& attachmentNames) = 0;
    /// The attachments that the save keeps, after one was added or removed.
    virtual void setAttachments(const QStringList& names) = 0;
    /// The document row of a library item: shown or not, with its document or as the row that adds one.
    virtual void setShowSingleAttachmentButton(bool shown, bool hasDocument, const QString& label) = 0;
};

} // namespace kelvane
