/*
 * Carries out the writes to the items of one list. Client writes check _canWrite first, then find
 * their target by ID or path, and report trouble as an EditOutcome with an error code. New and
 * updated values go through apply on a copy, which replaces or joins the list's items only when
 * every value was accepted. insert, touch, removeWithChildren and restore write the site's change
 * log, so a change to an item must end in one of them to be seen there.
 */
#include "server/model/ItemEditor.h"

#include "server/model/FieldValues.h"

#include <QUuid>

namespace kelvane::standin {
namespace {

// apply passes over these names, so they never land in an item's values. Several of them address
// the item or steer the write instead, and the methods that need them read them with valueOf.
const QStringList controlFields = {
    QStringLiteral("ID"),          QStringLiteral("owshiddenversion"),  QStringLiteral("FileRef"),
    QStringLiteral("ContentType"), QStringLiteral("ContentTypeId"),     QStringLiteral("FSObjType"),
    QStringLiteral("BaseName"),    QStringLiteral("_ModerationStatus"), QStringLiteral("_ModerationComments"),
    QStringLiteral("MetaInfo")};

// The code must not be empty, because EditOutcome::ok() takes an empty errorCode for success.
EditOutcome failure(const char* code, const QString& text)
{
    return {.errorCode = QString::fromLatin1(code), .errorText = text};
}

EditOutcome denied()
{
    return failure("0x80070005",
                   QStringLiteral("Access denied. You do not have permission to perform this action or "
                                  "access this resource."));
}

EditOutcome missing()
{
    return failure("0x81020016", QStringLiteral("Item does not exist. It may have been deleted by another user."));
}

} // namespace

// The first pair of that name wins. An absent field gives a null string, so callers that test
// isEmpty() treat absent and empty alike.
QString valueOf(const FieldValuesSent& fields, const QString& name)
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return {};
}

// The site, the list and the user are held by reference and must outlive the editor.
ItemEditor::ItemEditor(SiteModel& site, ListModel& list, const UserRecord& user, bool canWrite)
    : _site(site)
    , _list(list)
    , _user(user)
    , _canWrite(canWrite)
{}

// Takes the item by value, fills in what the server decides, and returns the copy that lives in
// the list, so that callers can hand out a pointer to it.
ItemRecord& ItemEditor::insert(ItemRecord item)
{
    item.id = _list.nextId++;
    item.uniqueId = QUuid::createUuid().toString();
    item.created = item.modified = QDateTime::currentDateTimeUtc();
    item.authorId = item.editorId = _user.id;
    // Folders and documents arrive with a name. A plain list item gets one from its new ID, such
    // as "3_.000" for ID 3, so this must come after the ID is set.
    if (item.leafName.isEmpty())
        item.leafName = QString::number(item.id) + QStringLiteral("_.000");
    if (_list.enableModeration)
        item.moderation = Moderation::Pending;
    ItemRecord& stored = _list.items[item.id] = item;
    _site.changes.add({.listId = _list.id, .kind = ChangeKind::Add, .itemId = stored.id, .uniqueId = stored.uniqueId});
    return stored;
}

// The version raised here is what update compares with owshiddenversion, so a change that skips
// touch would go unnoticed by clients holding the old version.
void ItemEditor::touch(ItemRecord& item, ChangeKind kind)
{
    ++item.version;
    item.modified = QDateTime::currentDateTimeUtc();
    item.editorId = _user.id;
    _list.modified = item.modified;
    _site.changes.add({.listId = _list.id, .kind = kind, .itemId = item.id, .uniqueId = item.uniqueId});
}

EditOutcome ItemEditor::create(const FieldValuesSent& fields, const QString& folderPath, bool dateInUtc)
{
    if (!_canWrite)
        return denied();
    // Clients send folders in lower case; items keep the folder's own case.
    const QString folder = _list.folderPath(folderPath.isEmpty() ? _list.rootFolder : trimSlashes(folderPath));
    // folderPath answers with a null string when neither the root folder nor a folder item has
    // this path.
    if (folder.isNull())
        return failure("0x80070003", QStringLiteral("The system cannot find the path specified."));

    ItemRecord item;
    item.dirPath = folder;
    if (valueOf(fields, QStringLiteral("FSObjType")) == u"1") {
        const QString name = valueOf(fields, QStringLiteral("BaseName"));
        // A slash in the name would make the item's path point into another folder.
        if (name.isEmpty() || name.contains(u'/'))
            return failure("0x81020030", QStringLiteral("Invalid file name."));
        // itemByPath ignores case, so "Reports" is refused beside an existing "reports", be it a
        // folder or a document.
        if (_list.itemByPath(folder + u'/' + name))
            return failure("0x8107090d", QStringLiteral("A file or folder with the name %1 already exists.").arg(name));
        item.folder = true;
        item.leafName = name;
        item.contentTypeId = QStringLiteral("0x0120");
        item.values[QStringLiteral("Title")] = name;
    } else {
        if (_list.isLibrary())
            return failure("0x81020073", QStringLiteral("To add a document to a library, upload the file."));
        // The content type is sought by ID, then by name, and falls back to the list's first one.
        const ContentTypeDef* type = _list.contentType(valueOf(fields, QStringLiteral("ContentTypeId")));
        if (!type)
            type = _list.contentTypeByName(valueOf(fields, QStringLiteral("ContentType")));
        if (!type && !_list.contentTypes.empty())
            type = &_list.contentTypes.front();
        item.contentTypeId = type ? type->id : QStringLiteral("0x01");
    }
    // Defaults go in before the sent values, so a sent value replaces its default and a cleared
    // one removes it. They are copied as they stand, without FieldValues::accept; DateTime
    // defaults are left out.
    for (const FieldDef& field : _list.fields)
        if (!field.defaultValue.isEmpty() && field.type != u"DateTime")
            item.values[field.name] = field.defaultValue;
    // insert runs only after apply has succeeded, so a refused create uses up no ID and logs
    // nothing.
    ItemRecord probe = item;
    if (EditOutcome checked = apply(probe, fields, dateInUtc); !checked.ok())
        return checked;
    return {.item = &insert(probe)};
}

// A numeric ID decides alone: if no item has it, FileRef is not tried. FileRef counts only when ID
// is absent or not a number. On failure the result is null and outcome holds the error.
ItemRecord* ItemEditor::find(const FieldValuesSent& fields, EditOutcome& outcome)
{
    bool ok = false;
    const int id = valueOf(fields, QStringLiteral("ID")).toInt(&ok);
    ItemRecord* item = ok ? _list.item(id) : nullptr;
    if (!ok) {
        // Clients name documents by server-relative path or by absolute address, both decoded.
        QString path = valueOf(fields, QStringLiteral("FileRef"));
        if (path.contains(QStringLiteral("://")))
            path = path.section(u'/', 3);
        item = _list.itemByPath(trimSlashes(path));
    }
    if (!item)
        outcome = missing();
    return item;
}

EditOutcome ItemEditor::update(const FieldValuesSent& fields, bool dateInUtc)
{
    if (!_canWrite)
        return denied();
    EditOutcome outcome;
    ItemRecord* item = find(fields, outcome);
    if (!item)
        return outcome;
    if (item->checkedOutBy && *item->checkedOutBy != _user.id)
        return failure("0x81020036", QStringLiteral("The file is checked out for editing by another user."));
    // Optimistic locking, used only when the client sends a version. If two clients read version
    // 4, the first update makes it 5 and the second, still sending 4, is refused.
    const QString version = valueOf(fields, QStringLiteral("owshiddenversion"));
    if (!version.isEmpty() && version.toInt() != item->version)
        return failure("0x81020015",
                       QStringLiteral("Save Conflict. Your changes conflict with those made "
                                      "concurrently by another user."));
    // Working on a copy keeps the stored item whole when a later field is refused after earlier
    // ones were applied.
    ItemRecord changed = *item;
    if (EditOutcome checked = apply(changed, fields, dateInUtc); !checked.ok())
        return checked;
    if (_list.enableModeration)
        changed.moderation = Moderation::Pending;
    *item = changed;
    touch(*item);
    return {.item = item};
}

// Stops at the first unknown or refused field and leaves the earlier ones applied, so callers pass
// a copy and discard it on failure.
EditOutcome ItemEditor::apply(ItemRecord& item, const FieldValuesSent& fields, bool dateInUtc)
{
    const WebModel* web = _site.webOf(_list);
    const FieldValues values(_site, *web);
    for (const auto& [name, sent] : fields) {
        if (controlFields.contains(name))
            continue;
        const FieldDef* field = _list.field(name);
        if (!field)
            return failure("0x81020014",
                           QStringLiteral("One or more field types are not installed properly. Go to "
                                          "the list settings page to delete these fields."));
        const AcceptedValue accepted = values.accept(*field, sent, dateInUtc);
        switch (accepted.kind) {
        case AcceptedValue::Kind::Store:
            item.values[name] = accepted.text;
            break;
        case AcceptedValue::Kind::Clear:
            item.values.remove(name);
            break;
        case AcceptedValue::Kind::Ignore:
            break;
        case AcceptedValue::Kind::Refuse:
            return {.errorCode = accepted.errorCode, .errorText = accepted.errorText};
        }
    }
    return {};
}

// Children are matched by their direct parent path; deeper levels are reached by recursion. Their
// deletions are logged before the folder's own.
void ItemEditor::removeWithChildren(int id)
{
    ItemRecord* item = _list.item(id);
    if (!item)
        return;
    if (item->folder) {
        const QString path = item->fileRef();
        // The IDs are gathered first because the recursive calls erase from the map that this loop
        // walks.
        std::vector<int> children;
        for (const auto& [childId, child] : _list.items)
            if (child.dirPath.compare(path, Qt::CaseInsensitive) == 0)
                children.push_back(childId);
        for (int child : children)
            removeWithChildren(child);
    }
    // The log entry needs the item's uniqueId, so it is written before the erase.
    _site.changes.add({.listId = _list.id, .kind = ChangeKind::Delete, .itemId = id, .uniqueId = item->uniqueId});
    _list.items.erase(id);
}

EditOutcome ItemEditor::remove(const FieldValuesSent& fields)
{
    if (!_canWrite)
        return denied();
    EditOutcome outcome;
    ItemRecord* item = find(fields, outcome);
    if (!item)
        return outcome;
    if (item->checkedOutBy && *item->checkedOutBy != _user.id)
        return failure("0x81020036", QStringLiteral("The file is checked out for editing by another user."));
    removeWithChildren(item->id);
    _list.modified = QDateTime::currentDateTimeUtc();
    return {};
}

EditOutcome ItemEditor::moderate(const FieldValuesSent& fields)
{
    if (!_canWrite)
        return denied();
    if (!_list.enableModeration)
        return failure("0x80004005", QStringLiteral("Content approval is not enabled for this list."));
    EditOutcome outcome;
    ItemRecord* item = find(fields, outcome);
    if (!item)
        return outcome;
    bool ok = false;
    const int status = valueOf(fields, QStringLiteral("_ModerationStatus")).toInt(&ok);
    // Moderation has the values 0 to 3, and the cast below does no check of its own.
    if (!ok || status < 0 || status > 3)
        return failure("0x80070057", QStringLiteral("The parameter _ModerationStatus is incorrect."));
    item->moderation = Moderation(status);
    // Sending no comment empties the earlier one.
    item->moderationComments = valueOf(fields, QStringLiteral("_ModerationComments"));
    touch(*item);
    return {.item = item};
}

EditOutcome ItemEditor::putDocument(const QString& path, const QByteArray& content)
{
    if (!_canWrite)
        return denied();
    const QString fileRef = trimSlashes(path);
    if (ItemRecord* existing = _list.itemByPath(fileRef)) {
        if (existing->folder)
            return failure("0x80070005", QStringLiteral("A folder of this name exists."));
        if (existing->checkedOutBy && *existing->checkedOutBy != _user.id)
            return failure("0x81020036", QStringLiteral("The file is checked out for editing by another user."));
        existing->content = content;
        touch(*existing);
        return {.item = existing};
    }
    // For "sites/team/Docs/a.txt" this looks up "sites/team/Docs", and the leaf name below becomes
    // "a.txt". Missing folders are not created.
    const QString folder = _list.folderPath(fileRef.section(u'/', 0, -2));
    if (folder.isNull())
        return failure("0x80070003", QStringLiteral("The system cannot find the path specified."));
    ItemRecord item;
    item.dirPath = folder;
    item.leafName = fileRef.section(u'/', -1);
    item.contentTypeId = _list.contentTypes.empty() ? QStringLiteral("0x0101") : _list.contentTypes.front().id;
    item.content = content;
    return {.item = &insert(item)};
}

// The item returns under its old ID with its version and times unchanged, replacing any item that
// holds that ID.
void ItemEditor::restore(const ItemRecord& item)
{
    ItemRecord& stored = _list.items[item.id] = item;
    // Keeps later inserts off the restored ID: with nextId 5 and a restored item 7, the next new
    // item gets 8.
    _list.nextId = std::max(_list.nextId, item.id + 1);
    _site.changes.add(
        {.listId = _list.id, .kind = ChangeKind::Restore, .itemId = stored.id, .uniqueId = stored.uniqueId});
}

} // namespace kelvane::standin
