// Names that mean something in an address, "#" and "?" above all, go to the document and the attachment that they
// name and to no other, through upload, replace, properties, download, check-out and attachments.

#include "ServiceFixture.h"
#include "domain/context/DataManagerContext.h"
#include "domain/util/PathEncoding.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace kelvane {
namespace {

class ServiceNames : public testing::ServiceFixture
{
protected:
    KelvaneItemPtr newItem(const KelvaneListPtr& list)
    {
        // No ID is set, which is how `upload` tells a new document from one to replace. The list
        // must come with its content types loaded, as `listTitled` gives it, because the first one
        // is taken.
        auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
        item->contentTypeId = list->contentTypes->first()->ID;
        return item;
    }

    KelvaneItems page(const KelvaneListPtr& list)
    {
        // A new context has no paging position, so this is the list's first page, read afresh from
        // the server on each call.
        return await<KelvaneItems>([&](auto success, auto error) {
            service().getItemCollection(list, success, error, {}, {}, {}, std::make_shared<DataManagerContext>());
        });
    }

    KelvaneItemPtr named(const KelvaneListPtr& list, const QString& name)
    {
        // The attribute holds an id, ";#" and the name. Matching with the ";#" in front compares
        // the whole name: "7;#notes#2.txt" ends with ";#notes#2.txt" but not with ";#2.txt".
        for (const auto& item : page(list))
            if (attributeText(item->attributes, u"ows_FileLeafRef"_qs).value_or(QString()).endsWith(u";#"_qs + name))
                return item;
        ADD_FAILURE() << "no document " << name.toStdString();
        return nullptr;
    }

    /// A file in a folder of its own, so that its name is the one tested. The file URL, or the native path.
    QString localFile(const QString& name, const QByteArray& content, bool asUrl)
    {
        // The counter gives a new folder per call, so the first and the second version of one name
        // never share a path.
        const QString folder = scope.path(u"files/"_qs + QString::number(++_files));
        QDir().mkpath(folder);
        QFile file(folder + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return asUrl ? QUrl::fromLocalFile(file.fileName()).toString() : file.fileName();
    }

    /// The library's documents at its top as the server holds them, by name.
    std::map<QString, QByteArray> documentsOnServer()
    {
        return server->withModel([](standin::SiteModel& model) {
            std::map<QString, QByteArray> documents;
            // Two slashes in the folder path mean the top of the library, as in "sites/team/Shared
            // Documents"; anything deeper has more and is left out.
            for (const auto& [id, item] : model.web(u"sites/team"_qs)->list(u"Shared Documents"_qs)->items)
                if (!item.folder && item.dirPath.count(u'/') == 2)
                    documents[item.leafName] = item.content;
            return documents;
        });
    }

    void upload(const KelvaneItemPtr& item, const QString& file)
    {
        awaitDone([&](auto success, auto error) {
            // The file travels as the value `_DocumentPath`. An item read from the server has an
            // ID and is replaced; one from `newItem` has none and is added.
            const KelvaneItemValues values{{u"_DocumentPath"_qs, file}};
            if (item->ID)
                service().updateItem(item, values, success, error);
            else
                service().addItem(item, values, success, error);
        });
    }

private:
    int _files = 0;
};

TEST_F(ServiceNames, EachNameReachesItsOwnDocument)
{
    const KelvaneListPtr library = listTitled(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    // What a raw "#", "?" or "%41" would name instead.
    for (const QString& decoy : {u"notes"_qs, u"plan"_qs, u"100A & +;'~ x.txt"_qs})
        upload(newItem(library), localFile(decoy, "decoy " + decoy.toUtf8(), true));

    const QString names[] = {u"notes#2.txt"_qs, u"plan?v=2.txt"_qs, u"100%41 & +;'~ x.txt"_qs,
                             u"Résumé Жук 日本.txt"_qs};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Taken anew for each name, so it includes the decoys and the names already done.
        // Comparing the whole map also catches a write that went astray: "notes#2.txt" cut at "#"
        // would change "notes".
        const std::map<QString, QByteArray> before = documentsOnServer();
        // A native path keeps its "%41"; a file URL's escapes are undone.
        upload(newItem(library), localFile(name, "first " + name.toUtf8(), name.contains(u'#')));
        std::map<QString, QByteArray> expected = before;
        expected[name] = "first " + name.toUtf8();
        EXPECT_EQ(documentsOnServer(), expected) << "only the new document is there, and nothing else changed";

        // Read back from the server, so it carries the ID that sends the next upload down the
        // replace path.
        const KelvaneItemPtr document = named(library, name);
        ASSERT_TRUE(document);
        upload(document, localFile(name, "second " + name.toUtf8(), true));
        expected[name] = "second " + name.toUtf8();
        EXPECT_EQ(documentsOnServer(), expected) << "the replacement went to the same document";

        // The hash keeps the special characters out of the local file name, so here only the
        // address to download from has them.
        const QString destination = scope.path(u"downloads/"_qs + QString::number(qHash(name)) + u".bin"_qs);
        const QString path = await<QString>([&](auto success, auto error) {
            service().downloadUrl(*document->getDocumentUrl(), site, success, error, {}, destination);
        });
        QFile downloaded(path);
        ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
        EXPECT_EQ(downloaded.readAll(), "second " + name.toUtf8());

        EXPECT_TRUE(await<bool>([&](auto success, auto error) { service().checkOut(document, success, error); }));
        // Asked before the undo, while the check-out still stands. The name only has to be among
        // those checked out, so other documents may be too.
        const auto checkedOut = server->withModel([&](standin::SiteModel& model) {
            QStringList names;
            for (const auto& [id, item] : model.web(u"sites/team"_qs)->list(u"Shared Documents"_qs)->items)
                if (item.checkedOutBy)
                    names << item.leafName;
            return names;
        });
        EXPECT_TRUE(checkedOut.contains(name)) << checkedOut.join(u", "_qs).toStdString();
        EXPECT_TRUE(await<bool>([&](auto success, auto error) { service().undoCheckOut(document, success, error); }));
    }
}

TEST_F(ServiceNames, AttachmentsKeepTheirNamesThereAndBack)
{
    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    // The names come in pairs that fall together if mishandled: "notes#2.txt" cut at "#" is
    // "notes", and "50%41 & +;'~.txt" decoded once too often is "50A & +;'~.txt". Each file holds
    // its own name as content, so a mix-up shows in the bytes.
    const QStringList names = {u"notes"_qs, u"notes#2.txt"_qs, u"50%41 & +;'~.txt"_qs, u"50A & +;'~.txt"_qs,
                               u"Жук.txt"_qs};
    KelvaneItemPtr item = newItem(tasks);
    for (const QString& name : names)
        item->attachments.append(std::make_shared<KelvaneAttachment>(
            name, localFile(name, name.toUtf8(), name.contains(u'#')), KelvaneAttachmentUpdateEnum::Add));
    awaitDone([&](auto success, auto error) {
        service().addItem(item, {{u"ows_Title"_qs, u"Named"_qs}}, success, error);
    });
    const auto onServer = [&] {
        // The stored item is found by its title. Without one the map is empty, which fails the
        // comparison instead of ending the test early.
        return server->withModel([](standin::SiteModel& model) {
            for (const auto& [id, stored] : model.web(u"sites/team"_qs)->list(u"Tasks"_qs)->items)
                if (stored.values.value(u"Title"_qs) == u"Named")
                    return stored.attachments;
            return std::map<QString, QByteArray>();
        });
    };
    std::map<QString, QByteArray> expected;
    for (const QString& name : names)
        expected[name] = name.toUtf8();
    EXPECT_EQ(onServer(), expected);

    KelvaneItemPtr added;
    for (const auto& candidate : page(tasks))
        if (candidate->title == u"Named")
            added = candidate;
    ASSERT_TRUE(added);
    QStringList titles;
    // The size is taken after the title is added, so the local files are called 1, 2, 3 and so on,
    // free of the names under test.
    for (const auto& attachment : added->attachments) {
        titles << attachment->title.value_or(QString());
        const QString path = await<QString>([&](auto success, auto error) {
            service().downloadUrl(PathEncoding::sendableAddress(*attachment->url()), site, success, error, {},
                                  scope.path(u"attachments/"_qs + QString::number(titles.size())));
        });
        QFile downloaded(path);
        ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
        EXPECT_EQ(downloaded.readAll(), attachment->title->toUtf8()) << "the bytes of the attachment of that name";
    }
    // Both lists are sorted because the order of the attachments is not part of the test.
    // Duplicates stay, so a name that came twice would fail.
    titles.sort();
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(titles, sorted) << "shown by their names, not their escapes";

    // The flag is set on the item as read back, and the update carries no field values, so
    // deleting this attachment is all it asks for.
    for (const auto& attachment : added->attachments)
        if (attachment->title == u"notes#2.txt")
            attachment->updateFlag = KelvaneAttachmentUpdateEnum::Delete;
    awaitDone([&](auto success, auto error) { service().updateItem(added, {}, success, error); });
    expected.erase(u"notes#2.txt"_qs);
    EXPECT_EQ(onServer(), expected) << "only the attachment of that name is gone";
}

} // namespace
} // namespace kelvane
