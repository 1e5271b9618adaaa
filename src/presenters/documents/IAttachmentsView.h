#pragma once

#include "presenters/base/ChoiceRecords.h"

#include <QList>

#include <functional>

namespace kelvane {

/// The dialog that lists the attachments of an item: a tap on a row acts on that attachment, anchored at the row.
class IAttachmentsView
{
public:
    virtual ~IAttachmentsView() = default;

    virtual void setTitle(const QString& title) = 0;
    /// One row an attachment, in the item's order: its title, and the attachment record as value.
    virtual void setAttachments(const QList<SelectItem>& rows) = 0;
    /// Takes the tapped row and the row's control.
    virtual void setAttachmentClickedCallback(std::function<void(const SelectItem&, QObject*)> callback) = 0;
};

} // namespace kelvane
