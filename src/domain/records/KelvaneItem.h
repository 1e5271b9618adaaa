#pragma once

#include "domain/enums/UpdateCommandEnum.h"
#include "domain/records/KelvaneList.h"
#include "domain/records/KelvaneValues.h"

#include <QDateTime>
#include <QVariant>

namespace kelvane {

/// One row of a list: an item, a folder or a library document.
///
/// Every member is derived from the attributes by the constructor, the only place where that happens; a member set
/// later, such as the title of a new folder, stays as set. An existing item is edited only as a `cloneForEdit` copy.
///
/// The value codecs read one attribute into a typed value and write one back in the server's text form. Typed values
/// are QVariants: nothing (invalid), a bool, a double, a QDateTime, a QString, a QStringList, a KelvaneLookUpValue,
/// KelvaneLookUpValues or a KelvaneURL.
class KelvaneItem : public KelvaneElement
{
public:
    /// A list is required whenever attributes are given. The map is held, not copied.
    explicit KelvaneItem(AttributesPtr attributes = {}, const KelvaneListPtr& list = {});

    bool isFolder = false;
    bool isContact = false;
    bool isLink = false;
    bool isDiscussion = false;
    /// The server's id of the item; nothing for an item not yet on the server.
    std::optional<QString> ID;
    /// The item's GUID: the key of its stored rows and of its download folder.
    std::optional<QString> uniqueId;
    std::optional<QString> contentTypeId;
    /// The version label shown to a person.
    std::optional<QString> version;
    std::optional<QDateTime> createdDate;
    std::optional<QDateTime> modifiedDate;
    std::optional<QString> createdByText;
    std::optional<QString> modifiedByText;
    /// 1 while the document is checked out.
    int checkOutStatus = 0;
    /// 0 approved, 1 rejected, 2 pending, as the server numbers them.
    int moderationStatus = 0;
    std::optional<QString> moderationComments;
    KelvaneAttachments attachments;
    /// 1 while documents or attachments wait for download, 0 when none do, -1 after a failed download.
    int pendingDownloads = 0;

    // The pending offline change, carried for the data manager and the store.
    UpdateCommandEnum updateCommand = UpdateCommandEnum::NONE;
    std::optional<QString> updateMessage;
    UpdateStateEnum updateState = UpdateStateEnum::NOT_PROCESSED;
    AttributesPtr updateAttributes;
    std::optional<QString> updateFolder;
    std::optional<QDateTime> updateDate;
    int updateAttempt = 0;
    /// The item's server version when the change was made, for the conflict test.
    std::optional<QString> updateVersion;
    std::optional<KelvaneAttachments> updateAttachments;
    /// The list's change token when the change was first sent: the changes since then show a new item that a send
    /// made although its answer was lost.
    std::optional<QString> updateChangeToken;

    KelvaneListPtr list() const { return std::dynamic_pointer_cast<KelvaneList>(parent); }
    void setList(const KelvaneListPtr& list) { parent = list; }

    /// 1 when the item's download folder exists and holds something; fixed when the item is built.
    int attachmentsStatus() const { return _attachmentsStatus; }
    bool hasAttachments() const { return !attachments.isEmpty(); }
    /// The created moment as "Today", "Yesterday", "Tomorrow" or a date, with the time. Written when first asked for,
    /// since most items are never shown with it, and then fixed while the item lives.
    std::optional<QString> createdTextWithHour() const;
    /// The server's version counter of the item.
    std::optional<QString> hiddenVersion() const;
    /// The last part of the item's path.
    std::optional<QString> documentName() const;

    /// A copy built afresh from a copy of the attributes, with the pending change and the unique id.
    std::shared_ptr<KelvaneItem> cloneForEdit() const;
    KelvaneAttachmentPtr getAttachment(const QString& title) const;
    /// The attribute under the key, unchanged.
    QVariant getFieldValue(const QString& key) const;

    QVariant getBooleanFieldValue(const QString& key) const;
    void setBooleanFieldValue(const QString& key, const QVariant& value);
    std::optional<KelvaneLookUpValue> getLookupFieldValue(const QString& key) const;
    void setLookupFieldValue(const QString& key, const QVariant& value);
    /// The empty text when absent, else the list of values.
    QVariant getLookupMultiFieldValue(const QString& key) const;
    void setLookupMultiFieldValue(const QString& key, const QVariant& value);
    std::optional<KelvaneURL> getURLFieldValue(const QString& key) const;
    void setURLFieldValue(const QString& key, const QVariant& value);
    std::optional<QString> getChoiceFieldValue(const QString& key) const;
    void setChoiceFieldValue(const QString& key, const QVariant& value);
    std::optional<QStringList> getSelectedChoicesFieldValue(const QString& key) const;
    void setSelectedChoicesFieldValue(const QString& key, const QVariant& value);
    /// Not-a-number when the text does not begin with a number.
    std::optional<double> getNumberFieldValue(const QString& key) const;
    void setNumberFieldValue(const QString& key, const QVariant& value);
    /// With `dateOnly`, the start of the local day of the stored day (`Utilities::stringToDate`).
    std::optional<QDateTime> getDateFieldValue(const QString& key, bool dateOnly = false) const;
    void setDateFieldValue(const QString& key, const QVariant& value);

    /// The download folder of this version of the item.
    QString getLocalFolderPath() const;
    /// The item's server folder in lower case.
    QString getFolderPath() const;
    /// The item's server path in lower case.
    std::optional<QString> getItemPath() const;
    /// The item's server path as the server writes it.
    std::optional<QString> getItemPath2() const;
    /// The document's address on the server, each segment of its path percent-encoded unless `unencoded`.
    std::optional<QString> getDocumentUrl(bool unencoded = false) const;
    bool isWiki() const;
    /// It has attachments, or is in a wiki, a library or a links list.
    bool hasAsociatedContent() const;
    KelvaneContentTypePtr getContentType() const;
    /// The server's preview image of a picture: "_t" small, "_w" big.
    std::optional<QString> getThumbnailUrl(bool relative, bool big) const;
    std::optional<QString> getBody() const;
    /// Takes over the pending change of the other item: its map and list themselves, not copies.
    void setUpdateProperties(const KelvaneItem& item);

private:
    void setText(const QString& key, const QString& text);

    int _attachmentsStatus = 0;
    /// createdTextWithHour once written; absent before.
    mutable std::optional<std::optional<QString>> _createdText;
};

using KelvaneItemPtr = std::shared_ptr<KelvaneItem>;
using KelvaneItems = QList<KelvaneItemPtr>;

} // namespace kelvane
