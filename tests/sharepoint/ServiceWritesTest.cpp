#include "ServiceFixture.h"
#include "domain/context/DataManagerContext.h"
#include "domain/settings/GlobalSettingsManager.h"

#include <QFile>
#include <QUrl>

namespace kelvane {
namespace {

class ServiceWrites : public testing::ServiceFixture
{
protected:
    KelvaneItemPtr newItem(const KelvaneListPtr& list)
    {
        auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
        item->contentTypeId = list->contentTypes->first()->ID;
        return item;
    }

    KelvaneItemPtr read(const KelvaneListPtr& list, const QString& id)
    {
        // Gives null for an item that does not exist, which the delete test relies on.
        return await<KelvaneItemPtr>([&](auto success, auto error) { service().getItem(id, list, success, error); });
    }

    KelvaneItems page(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {})
    {
        // Without a folder this reads the top of the list. A discussion thread can be passed as
        // the folder too, and gives its replies.
        return await<KelvaneItems>([&](auto success, auto error) {
            service().getItemCollection(list, success, error, {}, folder, {}, std::make_shared<DataManagerContext>());
        });
    }

    /// By the Title field: a library's items are titled by their file names.
    KelvaneItemPtr titled(const KelvaneItems& items, const QString& title)
    {
        // Gives the first item whose title matches exactly; an item without the attribute never
        // matches. The callers check for null before they use the result.
        for (const auto& item : items)
            if (attributeText(item->attributes, u"ows_Title"_qs) == title)
                return item;
        return nullptr;
    }

    QString localFile(const QString& name, const QByteArray& content)
    {
        // Opening for writing empties an existing file, so a second call with the same name
        // replaces the content at the same path.
        QFile file(scope.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    // Holds what gets lost most easily on the way: the characters that XML reserves, both kinds of
    // quotes, a character that takes two UTF-16 units and an accented letter.
    const QString typed = u"Q3 <draft> & \"final\" 'ok' \U0001F4C8 caf\u00e9"_qs;
};

TEST_F(ServiceWrites, AnItemComesBackAsTypedThroughAddUpdateAndDelete)
{
    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    awaitDone([&](auto success, auto error) {
        service().addItem(newItem(tasks), {{u"ows_Title"_qs, typed}}, success, error);
    });
    // The search is for the exact text, so finding the item already proves that the title survived
    // the adding.
    const KelvaneItemPtr added = titled(page(tasks), typed);
    ASSERT_TRUE(added) << "the new item is not there by its title";

    awaitDone([&](auto success, auto error) {
        service().updateItem(added, {{u"ows_Title"_qs, typed + u"\nsecond line"_qs}}, success, error);
    });
    EXPECT_EQ(read(tasks, *added->ID)->title, typed + u"\nsecond line"_qs);

    awaitDone([&](auto success, auto error) { service().deleteItem(added, success, error); });
    EXPECT_EQ(read(tasks, *added->ID), nullptr);
    // The item is gone, so deleting it once more must end in the error callback, with a message to
    // show.
    const RemoteServiceError gone =
        awaitFailure([&](auto success, auto error) { service().deleteItem(added, success, error); });
    EXPECT_EQ(gone.errorID, 1000);
    EXPECT_FALSE(gone.message.isEmpty());
}

TEST_F(ServiceWrites, ANewItemsAttachmentsFollowItAndAFolderIsMade)
{
    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    KelvaneItemPtr item = newItem(tasks);
    // The item has no ID on the server yet, so the attachment can only be sent once the item has
    // been created.
    item->attachments = {std::make_shared<KelvaneAttachment>(u"notes.txt"_qs, localFile(u"notes.txt"_qs, "hello"),
                                                             KelvaneAttachmentUpdateEnum::Add)};
    awaitDone([&](auto success, auto error) {
        service().addItem(item, {{u"ows_Title"_qs, u"With notes"_qs}}, success, error);
    });
    const KelvaneItemPtr added = titled(page(tasks), u"With notes"_qs);
    ASSERT_TRUE(added);
    ASSERT_EQ(added->attachments.size(), 1);
    EXPECT_EQ(added->attachments.first()->title, u"notes.txt"_qs);

    // A folder is an item with `isFolder` set. No values are passed, so its name can only come
    // from the title, and the "&" in it must survive.
    auto folder = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), tasks);
    folder->isFolder = true;
    folder->title = u"Q3 & Q4"_qs;
    awaitDone([&](auto success, auto error) { service().addItem(folder, {}, success, error); });
    const KelvaneItemPtr made = titled(page(tasks), u"Q3 & Q4"_qs);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->isFolder);
}

TEST_F(ServiceWrites, DocumentPropertiesGoToTheDocumentWithThatExactPath)
{
    const KelvaneListPtr library = listTitled(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    // The title is also the content of the file, so each upload changes both the document and its
    // properties.
    const auto upload = [&](const KelvaneItemPtr& item, const QString& name, const QString& title) {
        awaitDone([&](auto success, auto error) {
            const KelvaneItemValues values{{u"ows_Title"_qs, title},
                                           {u"_DocumentPath"_qs, localFile(name, title.toUtf8())}};
            if (item->ID)
                service().updateItem(item, values, success, error);
            else
                service().addItem(item, values, success, error);
        });
    };
    // "a.doc" is the beginning of "a.docx". A search for the document by the start of its path
    // would find both and could give the new title to the wrong one.
    upload(newItem(library), u"a.doc"_qs, u"first doc"_qs);
    upload(newItem(library), u"a.docx"_qs, u"the docx"_qs);
    const KelvaneItemPtr doc = titled(page(library), u"first doc"_qs);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->documentName(), u"a.doc"_qs);

    // `doc` was read from the server and has an ID, so this replaces the document under the same
    // name.
    upload(doc, u"a.doc"_qs, u"second doc"_qs);
    const KelvaneItems items = page(library);
    ASSERT_TRUE(titled(items, u"second doc"_qs));
    EXPECT_EQ(titled(items, u"second doc"_qs)->documentName(), u"a.doc"_qs);
    ASSERT_TRUE(titled(items, u"the docx"_qs)) << "the other document kept its properties";
}

TEST_F(ServiceWrites, TheUploadedFileIsRemovedOnlyWhenTheSettingAsks)
{
    const KelvaneListPtr library = listTitled(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removing" : "keeping");
        // Starts from the current settings and changes one of them, so the others keep their
        // values. It must be saved before the upload for the service to see it.
        KelvaneGlobalSettings settings = GlobalSettingsManager::getInstance().getGlobalSettings();
        settings.removeLocalFilesAfterUpload = remove;
        GlobalSettingsManager::getInstance().saveGlobalSettings(settings);

        const QString name = remove ? u"removed.txt"_qs : u"kept.txt"_qs;
        const QString file = localFile(name, "report");
        awaitDone([&](auto success, auto error) {
            service().addItem(newItem(library), {{u"ows_Title"_qs, name}, {u"_DocumentPath"_qs, file}}, success, error);
        });
        ASSERT_TRUE(titled(page(library), name)) << "the document did not arrive";
        // The removal is queued as soon as the upload is answered, ahead of the batch that follows it.
        EXPECT_EQ(QFile::exists(QUrl(file).toLocalFile()), !remove);
    }
}

TEST_F(ServiceWrites, ADiscussionPostInUtf8AndItsReply)
{
    const KelvaneListPtr board = listTitled(u"Team Discussion"_qs);
    ASSERT_TRUE(board);
    // Umlauts, a sharp s and an emoji take two to four bytes each in UTF-8, so a post sent or read
    // in a one-byte encoding would not be found by its subject.
    const QString subject = u"Gr\u00fc\u00dfe aus K\u00f6ln \U0001F600"_qs;
    awaitDone([&](auto success, auto error) {
        service().addItem(newItem(board), {{u"ows_Title"_qs, subject}, {u"ows_Body"_qs, u"\u00c9t\u00e9 2024"_qs}},
                          success, error);
    });
    const KelvaneItemPtr thread = titled(page(board), subject);
    ASSERT_TRUE(thread) << "the post is not there by its subject";

    // The thread as the last argument makes this post a reply. It has no title, so it is found by
    // its body below.
    awaitDone([&](auto success, auto error) {
        service().addItem(newItem(board), {{u"ows_Body"_qs, u"Danke!"_qs}}, success, error, thread);
    });
    const KelvaneItems replies = page(board, thread);
    EXPECT_TRUE(std::ranges::any_of(
        replies, [](const auto& reply) { return reply->getBody().value_or(QString()).contains(u"Danke!"); }));
}

TEST_F(ServiceWrites, DocumentsAreCheckedOutAndInAndItemsApproved)
{
    const KelvaneListPtr library = listTitled(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    const KelvaneItems items = page(library);
    // The result is an iterator into `items`, which therefore has to stay alive and unchanged
    // while the document is used.
    const auto document = std::ranges::find_if(items, [](const auto& item) { return !item->isFolder; });
    ASSERT_NE(document, items.end());
    const auto done = [&](auto operation) { return await<bool>(operation); };
    // The order is part of the test: the undo must release the document, or the second check-out
    // could not succeed, and the check-in needs that second check-out.
    EXPECT_TRUE(done([&](auto success, auto error) { service().checkOut(*document, success, error); }));
    EXPECT_TRUE(done([&](auto success, auto error) { service().undoCheckOut(*document, success, error); }));
    EXPECT_TRUE(done([&](auto success, auto error) { service().checkOut(*document, success, error); }));
    EXPECT_TRUE(
        done([&](auto success, auto error) { service().checkIn(*document, u"done & dusted"_qs, success, error); }));

    const KelvaneListPtr press = listTitled(u"Press Releases"_qs);
    ASSERT_TRUE(press);
    const KelvaneItems releases = page(press);
    // A moderation status of 2 is an item waiting for approval, and 0 after the call is an
    // approved one.
    const auto pending = std::ranges::find_if(releases, [](const auto& item) { return item->moderationStatus == 2; });
    ASSERT_NE(pending, releases.end());
    awaitDone([&](auto success, auto error) {
        service().changeApprovalStatus(*pending, SharePointApprovalStatusEnum::Approve, u"Fine <by me>"_qs, success,
                                       error);
    });
    // Read again from the server, because `pending` still points to the item as it was before the
    // approval.
    const KelvaneItemPtr approved = read(press, *(*pending)->ID);
    ASSERT_TRUE(approved);
    EXPECT_EQ(approved->moderationStatus, 0);
}

} // namespace
} // namespace kelvane
