#pragma once

#include "server/model/SiteModel.h"

#include <QList>

namespace kelvane::standin {

/// What became of one write: the item written, or the error code and text of its Result.
struct EditOutcome
{
    ItemRecord* item = nullptr;
    QString errorCode;
    QString errorText;

    bool ok() const { return errorCode.isEmpty(); }
};

using FieldValuesSent = QList<std::pair<QString, QString>>;

/// Every change of items goes through here, whoever makes it: it checks, applies and logs the change.
class ItemEditor
{
public:
    ItemEditor(SiteModel& site, ListModel& list, const UserRecord& user, bool canWrite);

    /// A new item or folder in the folder at the server-relative path (the root folder when empty).
    EditOutcome create(const FieldValuesSent& fields, const QString& folderPath, bool dateInUtc);
    /// Changes the item with the ID among the fields, or else the document whose FileRef is among them.
    EditOutcome update(const FieldValuesSent& fields, bool dateInUtc);
    EditOutcome remove(const FieldValuesSent& fields);
    EditOutcome moderate(const FieldValuesSent& fields);
    /// Writes a document at the server-relative path, creating it or adding a version.
    EditOutcome putDocument(const QString& path, const QByteArray& content);
    /// Puts a deleted item back, as a recycle bin would.
    void restore(const ItemRecord& item);

    /// Counts a change that the caller made to the item: version, editor, time and the change log.
    void touch(ItemRecord& item, ChangeKind kind = ChangeKind::Update);

private:
    ItemRecord* find(const FieldValuesSent& fields, EditOutcome& outcome);
    EditOutcome apply(ItemRecord& item, const FieldValuesSent& fields, bool dateInUtc);
    ItemRecord& insert(ItemRecord item);
    void removeWithChildren(int id);

    SiteModel& _site;
    ListModel& _list;
    const UserRecord& _user;
    bool _canWrite;
};

QString valueOf(const FieldValuesSent& fields, const QString& name);

} // namespace kelvane::standin
