#pragma once

#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneValues.h"

#include <QDateTime>

namespace kelvane {

class KelvaneItem;

/// One kind of item that a list holds, with its fields. Subclasses, chosen by the id's prefix, read the values
/// peculiar to their kind.
class KelvaneContentType
{
public:
    /// Takes "ID", "Name", "Group", "Description" and "Version"; the map itself is not kept.
    explicit KelvaneContentType(const AttributesPtr& attributes = {});
    virtual ~KelvaneContentType() = default;

    /// A hexadecimal path such as "0x0108…".
    std::optional<QString> ID;
    std::optional<QString> name;
    std::optional<QString> group;
    std::optional<QString> description;
    std::optional<QString> version;
    std::optional<KelvaneFields> fields;

    /// The stored alias of the record's class.
    virtual QString className() const;

    /// The field whose value key (`attributeName`) is this.
    KelvaneFieldPtr getField(const QString& attributeName) const;
    /// The field whose internal name is this.
    KelvaneFieldPtr getFieldbyLookupName(const QString& name) const;

    /// The title shown in the item cells; a new library document not yet sent is titled by its file.
    std::optional<QString> getTitle(const KelvaneItem& item) const;
    /// The text under the title, without tags and with white space folded.
    std::optional<QString> getDescription(const KelvaneItem& item) const;

protected:
    static std::optional<QString> value(const KelvaneItem& item, const QString& key);
};

class KelvaneContentTypeContact : public KelvaneContentType
{
public:
    using KelvaneContentType::KelvaneContentType;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;

    std::optional<QString> getFullName(const KelvaneItem& item) const;
    std::optional<QString> getFirstName(const KelvaneItem& item) const;
    std::optional<QString> getLastName(const KelvaneItem& item) const;
    std::optional<QString> getCompany(const KelvaneItem& item) const;
    std::optional<QString> getJobTitle(const KelvaneItem& item) const;
    std::optional<QString> getWorkPhone(const KelvaneItem& item) const;
    std::optional<QString> getEmail(const KelvaneItem& item) const;
    std::optional<QString> getMobilePhone(const KelvaneItem& item) const;
    std::optional<KelvaneURL> getContactPicture(const KelvaneItem& item) const;
};

class KelvaneContentTypePicture : public KelvaneContentType
{
public:
    using KelvaneContentType::KelvaneContentType;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;
};

class KelvaneContentTypeTask : public KelvaneContentType
{
public:
    using KelvaneContentType::KelvaneContentType;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;

    std::optional<QString> getStatus(const KelvaneItem& item) const;
    /// The value of the list's "PercentComplete" field, or nothing when the list has none.
    QVariant getPercentComplete(const KelvaneItem& item) const;
    std::optional<QString> getPriority(const KelvaneItem& item) const;
    /// The "id;#name" pairs, unconverted.
    std::optional<QString> getAssignment(const KelvaneItem& item) const;
    /// The dates, each a day alone where the list's field of that name holds one.
    std::optional<QDateTime> getDueDate(const KelvaneItem& item) const;
    std::optional<QDateTime> getStartDate(const KelvaneItem& item) const;
};

class KelvaneContentTypeIssue : public KelvaneContentTypeTask
{
public:
    using KelvaneContentTypeTask::KelvaneContentTypeTask;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;
};

class KelvaneContentTypeEvent : public KelvaneContentType
{
public:
    using KelvaneContentType::KelvaneContentType;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;

    std::optional<QString> getLocation(const KelvaneItem& item) const;
    std::optional<QDateTime> getDate(const KelvaneItem& item) const;
    bool isAllDay(const KelvaneItem& item) const;
};

class KelvaneContentTypePost : public KelvaneContentType
{
public:
    using KelvaneContentType::KelvaneContentType;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;

    std::optional<double> getNumComments(const KelvaneItem& item) const;
    std::optional<QString> getBody(const KelvaneItem& item) const;
};

class KelvaneContentTypeMessage : public KelvaneContentType
{
public:
    using KelvaneContentType::KelvaneContentType;
    static bool detect(const std::optional<QString>& id);
    QString className() const override;

    std::optional<QString> getMessage(const KelvaneItem& item) const;
    std::optional<QString> getAuthor(const KelvaneItem& item) const;
};

using KelvaneContentTypePtr = std::shared_ptr<KelvaneContentType>;
using KelvaneContentTypes = QList<KelvaneContentTypePtr>;

/// Builds a content type of the class that its id names.
class KelvaneContentTypeFactory
{
public:
    static const KelvaneContentTypeFactory& instance();

    /// The first class whose prefix the id begins with, letter case ignored; the base class for any other id.
    KelvaneContentTypePtr getContentType(const std::optional<QString>& id, const AttributesPtr& attributes) const;
};

} // namespace kelvane
