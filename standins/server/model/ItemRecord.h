#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <map>
#include <optional>

namespace kelvane::standin {

/// The moderation states as rows carry them.
enum class Moderation {
    Approved = 0,
    Rejected = 1,
    Pending = 2,
    Draft = 3,
};

/// One item, folder or document. Values are kept in one canonical text form a field type:
/// dates as UTC "yyyy-MM-ddTHH:mm:ssZ", numbers as plain decimals, flags as "1" and "0".
struct ItemRecord
{
    int id = 0;
    QString uniqueId; ///< a GUID in braces
    QString dirPath;  ///< server-relative, without a leading slash: "sites/team/Lists/Tasks"
    QString leafName; ///< "3_.000" for list items, the file or folder name otherwise
    bool folder = false;
    QString contentTypeId;
    QMap<QString, QString> values;
    int version = 1;
    QDateTime created;
    QDateTime modified;
    int authorId = 1;
    int editorId = 1;
    std::map<QString, QByteArray> attachments;
    QByteArray content;
    std::optional<int> checkedOutBy;
    Moderation moderation = Moderation::Approved;
    QString moderationComments;
    QString threadIndex; ///< discussion posts: "0x" and hexadecimal digits
    /// Rows of real servers sometimes repeat an attribute; this item's row does.
    bool repeatsAnAttribute = false;

    QString fileRef() const { return dirPath + u'/' + leafName; }
};

} // namespace kelvane::standin
