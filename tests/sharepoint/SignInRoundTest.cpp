/*
 * Runs reads, writes and document operations of the service against a local server, with the
 * sign-in method as the test parameter. The service answers through callbacks; await turns such a
 * call into a plain return value, so the steps read in sequence. Data flows from the site to its
 * root web, from there to a list, and from the list to pages and single items. The writing steps
 * are checked by reading back from the server instead of trusting the call's success. Every test
 * ends with a look through the server's request record, which therefore covers all the traffic of
 * that test.
 */
#include "TransportFixture.h"
#include "domain/context/DataManagerContext.h"
#include "sharepoint/answers/SyncChanges.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace kelvane {
namespace {

/// The whole round of the service's operations against the demo site, once for each way of signing in.
class SignInRound : public TransportFixture, public ::testing::WithParamInterface<SignIn>
{
protected:
    // Sixty generated items are more than one page holds, which the paging check relies on. A
    // fatal failure here keeps the test body from running, so the tests can use _site without
    // checking it.
    void SetUp() override
    {
        _site = startSignedIn(GetParam(), {.generatedItems = 60});
        ASSERT_TRUE(_site);
    }

    SharePointService& service() { return SharePointService::getInstance(); }

    // Reads the root web on the first call and hands out the same object afterwards. A null result
    // is not remembered: the next call asks the server again.
    KelvaneWebPtr root()
    {
        if (!_root)
            _root =
                await<KelvaneWebPtr>([&](auto success, auto error) { service().getRootWeb(_site, success, error); });
        return _root;
    }

    // Takes two requests: the collection turns the title into the list's name, then getList reads
    // that one list by name. The tests need this second read for the fields, views and content
    // types. An unknown title records a failure and gives null, so callers assert the result
    // before using it.
    KelvaneListPtr list(const QString& title)
    {
        const auto lists = await<QList<KelvaneListPtr>>(
            [&](auto success, auto error) { service().getListCollection(root(), success, error); });
        for (const KelvaneListPtr& found : lists)
            if (found->title == title)
                return await<KelvaneListPtr>(
                    [&](auto success, auto error) { service().getList(root(), found->name, success, error); });
        ADD_FAILURE() << "no list " << title.toStdString();
        return nullptr;
    }

    // Reads one page of a list, or of a folder in it. The default context is made anew for each
    // call, so such a call starts at the first page; to read on, pass the same context again.
    KelvaneItems page(const KelvaneListPtr& list, const KelvaneItemPtr& folder = {},
                      const std::optional<KelvaneItemFilter>& filter = {},
                      std::shared_ptr<DataManagerContext> context = std::make_shared<DataManagerContext>())
    {
        return await<KelvaneItems>([&](auto success, auto error) {
            service().getItemCollection(list, success, error, {}, folder, filter, context);
        });
    }

    // Gives null for an item that the server no longer has; the delete check depends on that.
    KelvaneItemPtr item(const KelvaneListPtr& list, const QString& id)
    {
        return await<KelvaneItemPtr>([&](auto success, auto error) { service().getItem(id, list, success, error); });
    }

    // Without a token this is a full read, with one it brings only what changed since. The
    // position continues a read that spans several pages. The list must have its views loaded,
    // because the default view goes into the request.
    SyncChanges changes(const KelvaneListPtr& list, const std::optional<QString>& token,
                        const std::optional<QString>& position = {})
    {
        return await<SyncChanges>([&](auto success, auto error) {
            service().getListItemChangesSinceToken(list, list->defaultView(), token, position, success, error);
        });
    }

    /// By the Title field: a library's items are titled by their file names.
    static KelvaneItemPtr titled(const KelvaneItems& items, const QString& title)
    {
        // Either place may hold the title, so both are compared. The first match wins and no match
        // gives null; a test that adds an item therefore picks a title of its own.
        const auto found = std::ranges::find_if(items, [&](const auto& item) {
            return item->title == title || attributeText(item->attributes, u"ows_Title"_qs) == title;
        });
        return found == items.end() ? nullptr : *found;
    }

    // Makes an item that exists only locally until addItem sends it. It takes the list's first
    // content type, so the list must come from list() and have at least one.
    static KelvaneItemPtr newItem(const KelvaneListPtr& list)
    {
        auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
        item->contentTypeId = list->contentTypes->first()->ID;
        return item;
    }

    QString localFile(const QString& name, const QByteArray& content)
    {
        // The file object is destroyed on return, which flushes and closes the file before the
        // service opens it by the returned path.
        QFile file(scope.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    /// What every request of the round must show: it went to the site's host, and it carried this way's
    /// credentials or cookie and no other kind.
    void expectCredentialsOnlyForTheSite()
    {
        const QString host = HttpSessions::hostKey(*_site->url);
        // Basic credentials are the Base64 form of user, colon and password, here encoded from
        // UTF-8.
        const QString basic =
            QStringLiteral("Basic ") + QString::fromLatin1((anna + u':' + annasPassword).toUtf8().toBase64());
        const auto forced = HttpClient::getCookie(*_site->url);
        const auto all = server->record().all();
        // With an empty record the loop below would check nothing and still pass.
        ASSERT_FALSE(all.empty());
        for (const auto& request : all) {
            const std::string what = (request.method + u' ' + request.target).toStdString();
            // The server's record keeps the header as it was sent, so it is put in lower case
            // before it is compared with the key.
            EXPECT_EQ(request.header(QStringLiteral("Host")).toLower(), host) << what;
            const QString authorization = request.header(QStringLiteral("Authorization"));
            const QString cookie = request.header(QStringLiteral("Cookie"));
            switch (GetParam()) {
            case SignIn::BasicOverHttps:
                EXPECT_EQ(authorization, basic) << what;
                // No request may have been refused first: the credentials go along from the start
                // instead of waiting for a challenge.
                EXPECT_NE(request.status, 401) << what;
                break;
            case SignIn::NtlmOverHttp:
                EXPECT_FALSE(authorization.startsWith(u"Basic")) << what;
                // An NTLM handshake includes requests that are answered with 401 before the
                // account is known, so the login is checked only on requests that succeeded.
                if (request.status < 300) {
                    EXPECT_EQ(request.login, anna) << what;
                }
                break;
            case SignIn::Forms:
                EXPECT_EQ(authorization, QString()) << what;
                // The Login of a session that ended carries the old cookie.
                if (request.operation != u"Login") {
                    EXPECT_TRUE(cookie.contains(u".ASPXAUTH=")) << what;
                }
                break;
            case SignIn::Claims:
                EXPECT_EQ(authorization, QString()) << what;
                // Equality, not containment: the request carries the forced cookie and nothing
                // beside it.
                EXPECT_EQ(cookie, forced) << what;
                break;
            }
            // The forms Login is the one operation that has to carry the password in its body.
            if (request.operation != u"Login") {
                EXPECT_FALSE(request.body.contains(annasPassword.toUtf8())) << what;
            }
        }
        // Holds in both directions: Forms must have signed in through Login, and the other methods
        // must not have called it.
        EXPECT_EQ(GetParam() == SignIn::Forms, !requests(QStringLiteral("Login")).empty());
    }

    KelvaneSitePtr _site;

private:
    // Private, so that tests go through root(), which fills it on first use.
    KelvaneWebPtr _root;
};

// Walks down from the root web to webs, lists, items and groups, using what one answer gave as
// input for the next request.
TEST_P(SignInRound, ReadsWebsListsItemsUsersAndGroups)
{
    const KelvaneWebPtr web = root();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->title, u"Team Site"_qs);
    EXPECT_TRUE(web->isRoot);
    // An empty address asks for the web that is passed in; further down, the address of a subweb
    // is given and that subweb comes back.
    const auto itself =
        await<KelvaneWebPtr>([&](auto success, auto error) { service().getWeb(web, {}, success, error); });
    EXPECT_EQ(itself->title, web->title);

    const auto webs =
        await<QList<KelvaneWebPtr>>([&](auto success, auto error) { service().getWebCollection(web, success, error); });
    ASSERT_FALSE(webs.isEmpty());
    const auto sub = await<KelvaneWebPtr>(
        [&](auto success, auto error) { service().getWeb(web, webs.first()->url(), success, error); });
    EXPECT_EQ(sub->title, webs.first()->title);
    EXPECT_FALSE(sub->isRoot);

    const auto lists = await<QList<KelvaneListPtr>>(
        [&](auto success, auto error) { service().getListCollection(web, success, error); });
    QStringList titles;
    for (const auto& found : lists)
        titles.append(found->title.value_or(QString()));
    for (const QString& expected :
         {u"Tasks"_qs, u"Shared Documents"_qs, u"Press Releases"_qs, u"Team Discussion"_qs, u"Generated Items"_qs})
        EXPECT_TRUE(titles.contains(expected)) << expected.toStdString();

    const KelvaneListPtr tasks = list(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    // Shows that list() returned the complete list and not the shorter entry from the collection.
    EXPECT_TRUE(tasks->isFullLoaded());
    EXPECT_TRUE(tasks->getField(u"Title"_qs));
    ASSERT_TRUE(tasks->views && tasks->defaultView());
    EXPECT_TRUE(tasks->defaultView()->fieldNames && !tasks->defaultView()->fieldNames->isEmpty());
    ASSERT_TRUE(tasks->contentTypes && !tasks->contentTypes->isEmpty());

    // Paging with the server's position, then one item by its ID.
    const KelvaneListPtr generated = list(u"Generated Items"_qs);
    ASSERT_TRUE(generated);
    auto context = std::make_shared<DataManagerContext>();
    QSet<QString> ids;
    QList<qsizetype> sizes;
    // The context carries the position from one page to the next, and the loop ends when the
    // server gives none. The limit of five pages stops the test if that never happens. Sixty items
    // come as 50 and then 10.
    do {
        const KelvaneItems items = page(generated, {}, {}, context);
        sizes.append(items.size());
        for (const auto& found : items)
            ids.insert(found->ID.value_or(QString()));
    } while (context->lastItemCollectionPositionNext() && sizes.size() < 5);
    EXPECT_EQ(sizes, (QList<qsizetype>{50, 10}));
    // The set drops duplicates, so 60 means that no item came twice. Items without an ID would
    // fall together into one empty entry and lower the count.
    EXPECT_EQ(ids.size(), 60);
    const KelvaneItemPtr seventh = item(generated, u"7"_qs);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->ID, u"7"_qs);

    // A folder of a library, and a search.
    const KelvaneListPtr library = list(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    const KelvaneItemPtr reports = titled(page(library), u"Reports"_qs);
    ASSERT_TRUE(reports && reports->isFolder);
    const KelvaneItems inReports = page(library, reports);
    ASSERT_EQ(inReports.size(), 1);
    EXPECT_EQ(inReports.first()->title, u"2014"_qs);
    // The name check alone would also pass if the filter were ignored, since the unfiltered page
    // may hold the same file. The comparison of sizes after it rules that out.
    const KelvaneItems found = page(library, {}, KelvaneItemFilter{{u"Default"_qs, u"Welcome"_qs}});
    QStringList names;
    for (const auto& one : found)
        names.append(one->documentName().value_or(QString()));
    EXPECT_TRUE(names.contains(u"Welcome.txt"_qs, Qt::CaseInsensitive)) << names.join(u", ").toStdString();
    EXPECT_LT(found.size(), page(library).size()) << "the search narrowed nothing";

    // Users and groups.
    const auto webUsers = await<QList<KelvaneUser>>(
        [&](auto success, auto error) { service().getUserCollectionFromWeb(web, success, error); });
    const auto siteUsers = await<QList<KelvaneUser>>(
        [&](auto success, auto error) { service().getUserCollectionFromSite(web, success, error); });
    EXPECT_GT(webUsers.size(), 2);
    EXPECT_GE(siteUsers.size(), webUsers.size());
    const auto webGroups = await<QList<KelvaneGroup>>(
        [&](auto success, auto error) { service().getGroupCollectionFromWeb(web, success, error); });
    EXPECT_FALSE(webGroups.isEmpty());
    const auto groups = await<QList<KelvaneGroup>>(
        [&](auto success, auto error) { service().getGroupCollectionFromSite(web, success, error); });
    // Compares the optional name of each group, so a group without a name does not match. The
    // ampersand in the name has to survive the XML escaping on the way in and again in the request
    // for the members.
    const auto engineers = std::ranges::find(groups, std::optional(u"R&D Engineers"_qs), &KelvaneGroup::name);
    ASSERT_NE(engineers, groups.end());
    const auto members = await<QList<KelvaneUser>>(
        [&](auto success, auto error) { service().getUserCollectionFromGroup(web, *engineers, success, error); });
    EXPECT_EQ(members.size(), 2);

    expectCredentialsOnlyForTheSite();
}

// Takes a change token first, then writes, so that the later change reads show just what this test
// did.
TEST_P(SignInRound, WritesItemsFoldersAndAttachmentsAndSeesThemAsChanges)
{
    const KelvaneListPtr tasks = list(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    std::optional<QString> token;
    std::optional<QString> position;
    int firstPass = 0;
    // A full read may take several pages, and the token need not be on the last one, so the latest
    // token that is not empty is kept. Five passes bound the loop; the next position comes from
    // the page just read.
    for (int pass = 0; pass < 5; ++pass) {
        const SyncChanges read = changes(tasks, std::nullopt, position);
        firstPass += int(read.itemsToSave.size());
        if (read.lastChangeToken && !read.lastChangeToken->isEmpty())
            token = read.lastChangeToken;
        position = read.lastPage;
        if (read.isLastPage())
            break;
    }
    EXPECT_GT(firstPass, 0);
    ASSERT_TRUE(token);

    // The angle brackets and the ampersand must be escaped in the request and come back unchanged.
    const QString title = u"Round <%1> & more"_qs.arg(QString::fromStdString(nameOf(GetParam())));
    awaitDone([&](auto success, auto error) {
        service().addItem(newItem(tasks), {{u"ows_Title"_qs, title}}, success, error);
    });
    // The added item is looked up by title, because the following steps need the ID that the
    // server gave it.
    const KelvaneItemPtr added = titled(page(tasks), title);
    ASSERT_TRUE(added && added->ID);
    awaitDone([&](auto success, auto error) {
        service().updateItem(added, {{u"ows_Title"_qs, title + u" (edited)"_qs}}, success, error);
    });
    EXPECT_EQ(item(tasks, *added->ID)->title, title + u" (edited)"_qs);

    const SyncChanges since = changes(tasks, token);
    EXPECT_FALSE(since.mustFullSynchronization);
    // Adding and editing the same item after the token count as one change, and it shows the final
    // title.
    ASSERT_EQ(since.itemsToSave.size(), 1);
    EXPECT_EQ(since.itemsToSave.first()->title, title + u" (edited)"_qs);
    ASSERT_TRUE(since.lastChangeToken);
    // The token must move on, because the delete is read from this new one further down.
    EXPECT_NE(since.lastChangeToken, token);

    // The call returns the address of the new attachment, which is compared with the page's and
    // later names the attachment to delete.
    const QString attachment = await<QString>([&](auto success, auto error) {
        service().addAttachment(tasks, *added->ID, localFile(u"minutes.txt"_qs, "minutes"), success, error);
    });
    EXPECT_TRUE(attachment.endsWith(u"/minutes.txt")) << attachment.toStdString();
    // A read by ID gets only the flag; a page carries the addresses.
    EXPECT_EQ(item(tasks, *added->ID)->getFieldValue(u"ows_Attachments"_qs), u"1"_qs);
    EXPECT_TRUE(item(tasks, *added->ID)->attachments.isEmpty());
    const KelvaneItemPtr withAttachment = titled(page(tasks), title + u" (edited)"_qs);
    ASSERT_TRUE(withAttachment);
    ASSERT_EQ(withAttachment->attachments.size(), 1);
    EXPECT_EQ(withAttachment->attachments.first()->url(), attachment);
    awaitDone(
        [&](auto success, auto error) { service().deleteAttachment(tasks, *added->ID, attachment, success, error); });
    EXPECT_EQ(item(tasks, *added->ID)->getFieldValue(u"ows_Attachments"_qs), u"0"_qs);
    EXPECT_TRUE(titled(page(tasks), title + u" (edited)"_qs)->attachments.isEmpty());

    auto folder = newItem(tasks);
    folder->isFolder = true;
    folder->title = u"Round folder"_qs;
    // The field map is empty: the folder's name comes from the item's own title.
    awaitDone([&](auto success, auto error) { service().addItem(folder, {}, success, error); });
    const KelvaneItemPtr made = titled(page(tasks), u"Round folder"_qs);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->isFolder);

    awaitDone([&](auto success, auto error) { service().deleteItem(added, success, error); });
    EXPECT_EQ(item(tasks, *added->ID), nullptr);
    // Reads on from the token taken before the delete. A deleted item can be reported only by its
    // ID, so it is looked for in that separate collection.
    const SyncChanges afterDelete = changes(tasks, since.lastChangeToken);
    EXPECT_TRUE(afterDelete.itemsToDelete.contains(*added->ID));

    expectCredentialsOnlyForTheSite();
}

// Covers a document from upload to check-in, then approval and a discussion. Where the client's
// answer alone would not prove the effect, the state is read again.
TEST_P(SignInRound, MovesDocumentsChecksThemOutAndInApprovesAndDiscusses)
{
    const KelvaneListPtr library = list(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    // 21 bytes of text and 65536 of filler make 65557 bytes, which the download must return
    // exactly.
    const QByteArray content = "Minutes of the round\n" + QByteArray(64 * 1024, 'x');
    awaitDone([&](auto success, auto error) {
        // The map mixes a field of the item with the path of the local file to upload, so one call
        // covers both the content and the title.
        service().addItem(
            newItem(library),
            {{u"ows_Title"_qs, u"Round minutes"_qs}, {u"_DocumentPath"_qs, localFile(u"round.txt"_qs, content)}},
            success, error);
    });
    const KelvaneItemPtr document = titled(page(library), u"Round minutes"_qs);
    ASSERT_TRUE(document) << "the uploaded document did not get its properties";
    EXPECT_EQ(document->documentName(), u"round.txt"_qs);

    const QString folder = scope.path(u"cache/round"_qs);
    const QString destination = folder + u"/round.txt"_qs;
    // Uses begin instead of await and waits by hand, which leaves the outcome at hand for its
    // error text.
    const auto downloaded = begin<QString>([&](auto success, auto error) {
        service().downloadUrl(*document->getDocumentUrl(), _site, success, error, {}, destination);
    });
    ASSERT_TRUE(waitUntil([&] { return downloaded->calls > 0; }));
    ASSERT_TRUE(downloaded->result) << downloaded->error->toString().toStdString();
    QFile file(destination);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    // Hidden files are listed too, so a partial file left behind by the download would show up
    // here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"round.txt"_qs});

    // Asks the server's own model who holds the document, independently of what the client was
    // told. Both return statements must have the same type, hence the explicit empty optional at
    // the end.
    const auto checkedOutBy = [&] {
        return server->withModel([](standin::SiteModel& model) {
            const standin::ListModel* shared = model.web(standin::demo::teamSitePath)->list(u"Shared Documents"_qs);
            for (const auto& [id, record] : shared->items)
                if (record.leafName == u"round.txt")
                    return record.checkedOutBy;
            return std::optional<int>();
        });
    };
    const auto done = [&](auto operation) { return await<bool>(operation); };
    EXPECT_TRUE(done([&](auto success, auto error) { service().checkOut(document, success, error); }));
    EXPECT_TRUE(checkedOutBy());
    EXPECT_TRUE(done([&](auto success, auto error) { service().undoCheckOut(document, success, error); }));
    EXPECT_FALSE(checkedOutBy());
    // The undo released the document, so it is checked out once more to give the check-in
    // something to end.
    EXPECT_TRUE(done([&](auto success, auto error) { service().checkOut(document, success, error); }));
    EXPECT_TRUE(done([&](auto success, auto error) { service().checkIn(document, u"checked"_qs, success, error); }));
    EXPECT_FALSE(checkedOutBy());

    const KelvaneListPtr press = list(u"Press Releases"_qs);
    ASSERT_TRUE(press);
    const KelvaneItems releases = page(press);
    // Moderation status 2 is pending and 0 is approved, so the item goes from 2 to 0.
    const auto pending = std::ranges::find_if(releases, [](const auto& one) { return one->moderationStatus == 2; });
    ASSERT_NE(pending, releases.end());
    awaitDone([&](auto success, auto error) {
        service().changeApprovalStatus(*pending, SharePointApprovalStatusEnum::Approve, u"Fine"_qs, success, error);
    });
    // The item in the page was read before the approval, so it is fetched again by its ID.
    EXPECT_EQ(item(press, *(*pending)->ID)->moderationStatus, 0);

    const KelvaneListPtr board = list(u"Team Discussion"_qs);
    ASSERT_TRUE(board);
    awaitDone([&](auto success, auto error) {
        service().addItem(newItem(board), {{u"ows_Title"_qs, u"Round talk"_qs}, {u"ows_Body"_qs, u"Who is in?"_qs}},
                          success, error);
    });
    const KelvaneItemPtr thread = titled(page(board), u"Round talk"_qs);
    ASSERT_TRUE(thread);
    // The last argument makes the new item a reply to that thread.
    awaitDone([&](auto success, auto error) {
        service().addItem(newItem(board), {{u"ows_Body"_qs, u"Me!"_qs}}, success, error, thread);
    });
    // The thread is passed where a folder would go: its replies are read like the content of a
    // folder.
    const KelvaneItems replies = page(board, thread);
    EXPECT_TRUE(std::ranges::any_of(
        replies, [](const auto& reply) { return reply->getBody().value_or(QString()).contains(u"Me!"); }));

    expectCredentialsOnlyForTheSite();
}

// Three tests times four methods make twelve runs. The last argument puts the method's name into
// the test name, so a failure shows which sign-in it belongs to.
INSTANTIATE_TEST_SUITE_P(EachWayOfSigningIn, SignInRound,
                         ::testing::Values(SignIn::BasicOverHttps, SignIn::NtlmOverHttp, SignIn::Forms, SignIn::Claims),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace kelvane
