/*
 * Writes items as rows of attributes. writeData makes the container, writeRow adds a row for one
 * item, and value finds the text of each field: first from the item's own properties through
 * systemValue, then from its stored values, rendered by the field's type. Along this path a null
 * string means that there is nothing to write, while an empty string that is not null becomes an
 * empty attribute. The difference between the two therefore matters in each return.
 */
#include "server/ops/RowWriter.h"

#include "server/soap/Namespaces.h"
#include "server/util/Xml.h"

#include <QFileInfo>
#include <QUrl>

namespace kelvane::standin {
namespace {

// These fields are tried for each row, whatever was asked for. writeRow puts them after the
// requested ones.
const QStringList everyRow = {QStringLiteral("ID"),        QStringLiteral("Title"),
                              QStringLiteral("Created"),   QStringLiteral("Modified"),
                              QStringLiteral("FileRef"),   QStringLiteral("FileLeafRef"),
                              QStringLiteral("FSObjType"), QStringLiteral("UniqueId"),
                              QStringLiteral("PermMask"),  QStringLiteral("owshiddenversion"),
                              QStringLiteral("_Level"),    QStringLiteral("_ModerationStatus")};

// Encodes each segment apart so that the slashes survive. Empty segments are kept, unlike in
// OperationContext::absoluteUrl: "a//b c" gives "a//b%20c".
QString encodedPath(const QString& path)
{
    QStringList segments;
    for (const QString& segment : path.split(u'/'))
        segments << QString::fromUtf8(QUrl::toPercentEncoding(segment));
    return segments.join(u'/');
}

} // namespace

RowWriter::RowWriter(const SiteModel& site, const WebModel& web, const ListModel& list, QString origin,
                     RowOptions options)
    : _site(site)
    , _web(web)
    , _list(list)
    , _origin(std::move(origin))
    , _options(options)
    , _values(site, web)
{}

// The count is passed in because the rows are added only later; the caller has to write as many as
// it announces. Without a next position the attribute is missing, which marks the last page.
pugi::xml_node RowWriter::writeData(pugi::xml_node parent, qsizetype count, const QString& nextPosition)
{
    pugi::xml_node data = parent.append_child("rs:data");
    setAttribute(data, QStringLiteral("ItemCount"), QString::number(count));
    if (!nextPosition.isEmpty())
        setAttribute(data, QStringLiteral("ListItemCollectionPositionNext"), nextPosition);
    return data;
}

pugi::xml_node RowWriter::writeRow(pugi::xml_node data, const ItemRecord& item, const QStringList& fields) const
{
    pugi::xml_node row = data.append_child("z:row");
    QStringList written;
    // The name is noted before its value is known, so a field that is requested twice, or
    // requested and also part of everyRow, is handled once.
    auto write = [&](const QString& name) {
        if (written.contains(name))
            return;
        written << name;
        const QString text = value(item, name);
        if (!text.isNull())
            setAttribute(row, QStringLiteral("ows_") + name, text);
    };
    for (const QString& name : fields)
        write(name);
    for (const QString& name : everyRow)
        write(name);
    // This calls setAttribute directly, because write would skip Title as a name it has already
    // handled.
    if (item.repeatsAnAttribute)
        setAttribute(row, QStringLiteral("ows_Title"),
                     value(item, QStringLiteral("Title")) + QStringLiteral(" (again)"));
    return row;
}

// The short form is "7;#Reader". The expanded form adds login, email and the name again: for the
// login "CORP\Reader1" and no email it gives "7;#Reader,#i:0#.w|corp\reader1,#,#,#Reader". An ID
// without a user takes the name of the system account.
QString RowWriter::person(int id) const
{
    const UserRecord* user = _site.user(id);
    const QString name = user ? user->name : QStringLiteral("System Account");
    if (!_site.expandedPeople)
        return QString::number(id) + QStringLiteral(";#") + name;
    // Groups and the system account stay as they are; a user's login is written as a claim.
    const QString login =
        user ? QStringLiteral("i:0#.w|") + user->loginName.toLower() : QStringLiteral("SHAREPOINT\\system");
    const QString email = user ? user->email : QString();
    return QString::number(id) + QStringLiteral(";#") + name + QStringLiteral(",#") + login + QStringLiteral(",#")
        + email + QStringLiteral(",#,#") + name;
}

QString RowWriter::people(const QString& stored) const
{
    // In the short form the stored text is used as it is, without looking up the names again. The
    // test for empty text matters in the expanded form: splitting it still gives one empty part,
    // which would come out as ";#" if no user has the ID 0.
    if (!_site.expandedPeople || stored.isEmpty())
        return stored;
    const QStringList parts = stored.split(QStringLiteral(";#"));
    QStringList written;
    // IDs and names alternate, hence the step of two: "7;#A;#9;#B" is visited at 7 and at 9. Known
    // users are rewritten by person, while other IDs keep their stored name. parts.value gives an
    // empty name when the text ends after an ID.
    for (qsizetype index = 0; index < parts.size(); index += 2) {
        const int id = parts[index].toInt();
        written << (_site.user(id) ? person(id) : parts[index] + QStringLiteral(";#") + parts.value(index + 1));
    }
    return written.join(QStringLiteral(";#"));
}

QString RowWriter::value(const ItemRecord& item, const QString& field) const
{
    const QString system = systemValue(item, field);
    // The test is for null, not for empty. A system field with nothing to tell, such as
    // CheckoutUser on an item that is not checked out, goes on to the stored values below.
    if (!system.isNull())
        return system;
    const FieldDef* definition = _list.field(field);
    // A field that the list does not define is left out even if the item holds a value under that
    // name.
    if (!definition)
        return {};
    const auto stored = item.values.constFind(field);
    if (stored == item.values.constEnd()) {
        // An empty multi-lookup is written as an empty attribute.
        if (definition->type == u"LookupMulti" || definition->type == u"UserMulti")
            return QStringLiteral("");
        return {};
    }
    // Person fields bypass the general rendering because their form depends on the site's
    // expandedPeople setting.
    if (definition->type == u"User" || definition->type == u"UserMulti")
        return people(*stored);
    return _values.render(*definition, *stored, _options.dateInUtc);
}

// Compares the name with one known field after another. Several fields carry the item's ID in
// front of the value, so a folder with the ID 12 has the FSObjType "12;#1".
QString RowWriter::systemValue(const ItemRecord& item, const QString& field) const
{
    const QString prefix = QString::number(item.id) + QStringLiteral(";#");
    // A folder never has an extension, so one named "Release 1.2" is not taken for a file of type
    // "2".
    const QString extension = item.folder ? QString() : QFileInfo(item.leafName).suffix();
    if (field == u"ID")
        return QString::number(item.id);
    if (field == u"Title" || field == u"LinkTitle" || field == u"LinkTitleNoMenu")
        return item.values.value(QStringLiteral("Title"));
    if (field == u"Created")
        return _values.renderDate(item.created, _options.dateInUtc);
    if (field == u"Modified")
        return _values.renderDate(item.modified, _options.dateInUtc);
    if (field == u"Author")
        return person(item.authorId);
    if (field == u"Editor")
        return person(item.editorId);
    if (field == u"FileRef")
        return prefix + item.fileRef();
    if (field == u"FileLeafRef")
        return prefix + item.leafName;
    if (field == u"FileDirRef")
        return prefix + item.dirPath;
    if (field == u"FSObjType")
        return prefix + (item.folder ? u'1' : u'0');
    if (field == u"UniqueId")
        return prefix + item.uniqueId;
    if (field == u"GUID")
        return item.uniqueId;
    if (field == u"MetaInfo")
        return prefix;
    // The mask follows the writer's options and not the item, so it is the same on all rows of an
    // answer.
    if (field == u"PermMask")
        return _options.canWrite ? QStringLiteral("0x7fffffffffffffff") : QStringLiteral("0x1000030041");
    if (field == u"owshiddenversion")
        return QString::number(item.version);
    if (field == u"_UIVersionString")
        return QString::number(item.version) + QStringLiteral(".0");
    if (field == u"_Level")
        return item.checkedOutBy ? QStringLiteral("255") : QStringLiteral("1");
    if (field == u"_ModerationStatus")
        return QString::number(int(item.moderation));
    // Turns text that is empty but not null into null, so that it does not by itself produce an
    // empty attribute. File type and thread index below are treated alike.
    if (field == u"_ModerationComments")
        return item.moderationComments.isEmpty() ? QString() : item.moderationComments;
    if (field == u"ContentTypeId")
        return item.contentTypeId;
    // When the list does not know the item's content type, a folder is still called "Folder" and
    // any other item gets no name from here.
    if (field == u"ContentType") {
        const ContentTypeDef* type = _list.contentType(item.contentTypeId);
        return type ? type->name : (item.folder ? QStringLiteral("Folder") : QString());
    }
    if (field == u"Attachments") {
        if (_list.isLibrary())
            return {};
        // Without the option the field is a mere mark, 1 or 0. With it, an item without
        // attachments still gives 0 and not an empty list of addresses.
        if (item.attachments.empty() || !_options.includeAttachmentUrls)
            return item.attachments.empty() ? QStringLiteral("0") : QStringLiteral("1");
        // The separator stands at both ends as well as between the addresses, so two files give
        // ";#", the first address, ";#", the second address and a final ";#".
        QString urls = QStringLiteral(";#");
        for (const auto& [name, content] : item.attachments)
            urls += _origin + u'/'
                + encodedPath(_list.rootFolder + QStringLiteral("/Attachments/") + QString::number(item.id) + u'/'
                              + name)
                + QStringLiteral(";#");
        return urls;
    }
    if (field == u"EncodedAbsUrl")
        return _origin + u'/' + encodedPath(item.fileRef());
    if (field == u"ServerUrl")
        return u'/' + item.fileRef();
    if (field == u"LinkFilename" || field == u"LinkFilenameNoMenu")
        return item.leafName;
    // Only the part after the last dot is cut off: "plan.v2.docx" on item 12 gives "12;#plan.v2".
    if (field == u"BaseName")
        return prefix + QFileInfo(item.leafName).completeBaseName();
    if (field == u"File_x0020_Type" || field == u"DocIcon")
        return extension.isEmpty() ? QString() : extension;
    if (field == u"ThreadIndex")
        return item.threadIndex.isEmpty() ? QString() : item.threadIndex;
    if (field == u"CheckoutUser")
        return item.checkedOutBy ? person(*item.checkedOutBy) : QString();
    if (field == u"ItemChildCount" || field == u"FolderChildCount") {
        if (!item.folder)
            return prefix + u'0';
        // Goes through the whole list for each folder and field, so the cost grows with the size
        // of the list. Only direct children count, since their dirPath must equal the folder's own
        // path. The comparison with child.folder serves both fields: FolderChildCount takes the
        // folders, ItemChildCount the rest.
        int count = 0;
        for (const auto& [id, child] : _list.items)
            if (child.dirPath.compare(item.fileRef(), Qt::CaseInsensitive) == 0
                && child.folder == (field == u"FolderChildCount"))
                ++count;
        return prefix + QString::number(count);
    }
    // Derived from the ID in steps of a hundred, so item 12 has the value 1200 and the order is
    // that of the IDs.
    if (field == u"Order")
        return FieldValues::renderNumber(item.id * 100.0);
    // Null sends value on to the list's own fields.
    return {};
}

} // namespace kelvane::standin
