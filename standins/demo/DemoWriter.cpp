#include "demo/DemoWriter.h"

#include "server/model/FieldValues.h"

#include <QUuid>

namespace kelvane::standin::demo {
namespace {

const QDateTime firstDay(QDate(2014, 9, 1), QTime(9, 0), Qt::UTC);

} // namespace

DemoWriter::DemoWriter(SiteModel& site)
    : _site(site)
    , _factory(site)
{}

QString DemoWriter::day(int days, int hour)
{
    return canonicalDate(firstDay.addDays(days).addSecs(qint64(hour - 9) * 3600));
}

int DemoWriter::userId(const QString& login) const
{
    const UserRecord* user = _site.userByLogin(login);
    return user ? user->id : 1;
}

QString DemoWriter::person(const QString& login) const
{
    const UserRecord* user = _site.userByLogin(login);
    return user ? QString::number(user->id) + QStringLiteral(";#") + user->name : QStringLiteral("1;#System Account");
}

ItemRecord& DemoWriter::add(ListModel& list, ItemRecord item)
{
    item.id = list.nextId++;
    item.uniqueId = QUuid::createUuid().toString();
    // Content grows over the weeks, a few hours an item.
    ++_clock;
    item.created = firstDay.addSecs(qint64(_clock) * 5 * 3600);
    item.modified = item.created.addSecs(1800);
    const int authors = int(_site.users.size());
    item.authorId = authors ? _site.users[size_t(_clock % authors)].id : 1;
    item.editorId = item.authorId;
    if (item.leafName.isEmpty())
        item.leafName = QString::number(item.id) + QStringLiteral("_.000");
    if (item.contentTypeId.isEmpty() && !list.contentTypes.empty())
        item.contentTypeId = list.contentTypes.front().id;
    list.modified = std::max(list.modified, item.modified);
    _site.changes.add({.listId = list.id, .kind = ChangeKind::Add, .itemId = item.id, .uniqueId = item.uniqueId});
    return list.items[item.id] = item;
}

ItemRecord& DemoWriter::item(ListModel& list, const QMap<QString, QString>& values, const QString& folder)
{
    ItemRecord record;
    record.dirPath = folder.isEmpty() ? list.rootFolder : list.rootFolder + u'/' + folder;
    record.values = values;
    return add(list, record);
}

ItemRecord& DemoWriter::folder(ListModel& list, const QString& path)
{
    ItemRecord record;
    const QString parent = path.section(u'/', 0, -2);
    record.dirPath = parent.isEmpty() ? list.rootFolder : list.rootFolder + u'/' + parent;
    record.leafName = path.section(u'/', -1);
    record.folder = true;
    const ContentTypeDef* type = list.contentTypeByName(QStringLiteral("Folder"));
    record.contentTypeId = type ? type->id : QStringLiteral("0x0120");
    record.values[QStringLiteral("Title")] = record.leafName;
    return add(list, record);
}

ItemRecord& DemoWriter::document(ListModel& list, const QString& path, const QByteArray& content)
{
    ItemRecord record;
    const QString parent = path.section(u'/', 0, -2);
    record.dirPath = parent.isEmpty() ? list.rootFolder : list.rootFolder + u'/' + parent;
    record.leafName = path.section(u'/', -1);
    record.content = content;
    return add(list, record);
}

} // namespace kelvane::standin::demo
