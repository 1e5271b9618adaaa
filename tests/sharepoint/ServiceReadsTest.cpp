#include "ServiceFixture.h"
#include "domain/context/DataManagerContext.h"

namespace kelvane {
namespace {

class ServiceReads : public testing::ServiceFixture
{
};

TEST_F(ServiceReads, ReadsTheSitesWebsAndAWholeListDefinition)
{
    const KelvaneWebPtr root = rootWeb();
    EXPECT_EQ(root->title, u"Team Site"_qs);
    EXPECT_TRUE(root->isRoot);
    const auto webs = await<QList<KelvaneWebPtr>>(
        [&](auto success, auto error) { service().getWebCollection(root, success, error); });
    EXPECT_FALSE(webs.isEmpty());

    // Without a context the hidden lists are left out. The second call asks for them through its
    // context, and the smaller count of the first shows that the setting has an effect.
    const auto visible = await<QList<KelvaneListPtr>>(
        [&](auto success, auto error) { service().getListCollection(root, success, error); });
    auto hidden = std::make_shared<DataManagerContext>();
    hidden->setRetriveHidden(true);
    const auto all = await<QList<KelvaneListPtr>>(
        [&](auto success, auto error) { service().getListCollection(root, success, error, hidden); });
    EXPECT_LT(visible.size(), all.size());
    // The order counts the lists delivered, starting at 1: with six visible lists the last one has
    // order 6.
    EXPECT_EQ(visible.last()->order, visible.size());

    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    EXPECT_TRUE(tasks->isFullLoaded());
    EXPECT_TRUE(tasks->getField(u"Title"_qs));
    EXPECT_FALSE(tasks->getField(u"FileRef"_qs)) << "hidden fields are left out";
    ASSERT_TRUE(tasks->views && !tasks->views->isEmpty());
    EXPECT_TRUE(tasks->defaultView());
    EXPECT_TRUE(tasks->views->first()->fieldNames && !tasks->views->first()->fieldNames->isEmpty());
}

TEST_F(ServiceReads, AListDefinitionWhoseTwoSideReadsFailReportsOnce)
{
    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    // Reading a definition also fetches the views and the content types. Both are refused here, so
    // two errors arrive for one call, and the caller must hear of one.
    server->faults().add({.operation = u"GetViewCollection"_qs, .status = 500, .body = "views"});
    server->faults().add({.operation = u"GetListContentTypes"_qs, .status = 503, .body = "types"});
    int failures = 0;
    bool delivered = false;
    // `listTitled` has already caused the same operations. Only requests recorded from this
    // position on belong to the call under test.
    const qsizetype before = server->record().size();
    // Called directly and not through `await`, which keeps the last error but not how many came.
    // The callbacks refer to locals of the test, so it must not return while one may still run.
    service().getList(
        rootWeb(), tasks->name, [&](const KelvaneListPtr&) { delivered = true; },
        [&](const RemoteServiceError&) { ++failures; });
    // The record is fetched once into a local, so that both iterators belong to the same
    // container. The status check makes sure that the request was answered with the refusal, not
    // merely received.
    const auto answered = [&](const QString& operation) {
        const auto requests = server->record().all();
        return std::any_of(requests.begin() + before, requests.end(), [&](const auto& request) {
            return request.operation == operation && request.status >= 500;
        });
    };
    ASSERT_TRUE(waitUntil([&] { return answered(u"GetViewCollection"_qs) && answered(u"GetListContentTypes"_qs); }));
    // A later round trip ends after both refusals have reached the client.
    await<KelvaneWebPtr>([&](auto success, auto error) { service().getWeb(rootWeb(), {}, success, error); });
    // Runs callbacks that are still queued, so that a second error would be counted before the
    // check.
    drainEvents();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(delivered);
}

TEST_F(ServiceReads, AListDefinitionWhoseViewsFailStillReadsItsContentTypesToTheEnd)
{
    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks && tasks->contentTypes);
    // Each content type is read with a request of its own. At least two are needed to show that
    // the reads go on past the first one after the failure.
    const qsizetype types = tasks->contentTypes->size();
    ASSERT_GE(types, 2);
    server->faults().add({.operation = u"GetViewCollection"_qs, .status = 500, .body = "views"});
    std::optional<RemoteServiceError> failure;
    bool delivered = false;
    const qsizetype before = server->record().size();
    service().getList(
        rootWeb(), tasks->name, [&](const KelvaneListPtr&) { delivered = true; },
        [&](const RemoteServiceError& error) { failure = error; });
    // The whole operation name is compared, so "GetListContentTypes", the request for the overview
    // of types, is not counted as one for a single type.
    const auto sent = [&](const QString& operation) {
        const auto requests = server->record().all();
        return std::count_if(requests.begin() + before, requests.end(),
                             [&](const auto& request) { return request.operation == operation; });
    };
    // Both conditions are needed, as the error may arrive before the last content type is asked
    // for. With three types, three requests must have gone out.
    ASSERT_TRUE(waitUntil([&] { return failure && sent(u"GetListContentType"_qs) == types; }))
        << "content types asked for after the failure: " << sent(u"GetListContentType"_qs);
    // The count above covers requests sent, not answers received. This round trip gives the
    // remaining answers time to arrive, so that a wrong delivery would show below.
    await<KelvaneWebPtr>([&](auto success, auto error) { service().getWeb(rootWeb(), {}, success, error); });
    drainEvents();
    EXPECT_EQ(failure->errorID, 500);
    EXPECT_FALSE(delivered);
}

TEST_F(ServiceReads, PagesThroughAListWithTheServersPosition)
{
    const KelvaneListPtr list = listTitled(u"Generated Items"_qs);
    ASSERT_TRUE(list);
    // One context serves all pages: the service leaves the server's next position in it, and the
    // next request goes on from there. A new context per call would read the first page again and
    // again.
    auto context = std::make_shared<DataManagerContext>();
    QSet<QString> ids;
    QList<int> pages;
    do {
        const auto items = await<KelvaneItems>(
            [&](auto success, auto error) { service().getItemCollection(list, success, error, {}, {}, {}, context); });
        pages.append(int(items.size()));
        for (const auto& item : items)
            ids.insert(item->ID.value_or(QString()));
    } while (context->lastItemCollectionPositionNext() && pages.size() < 10);
    // 50 + 50 + 20 are the 120 items. The set counts distinct IDs, so a page delivered twice would
    // keep the sizes but leave fewer than 120.
    EXPECT_EQ(pages, QList<int>({50, 50, 20}));
    EXPECT_EQ(ids.size(), 120);

    const auto one =
        await<KelvaneItemPtr>([&](auto success, auto error) { service().getItem(u"7"_qs, list, success, error); });
    ASSERT_TRUE(one);
    EXPECT_EQ(one->ID, u"7"_qs);
    // An item that does not exist is a success with a null result. An error would fail the test
    // inside `await`.
    EXPECT_EQ(
        await<KelvaneItemPtr>([&](auto success, auto error) { service().getItem(u"999"_qs, list, success, error); }),
        nullptr);
}

TEST_F(ServiceReads, AnswersNestedWithoutBoundEndInAResult)
{
    // A broken or hostile server: 100,000 elements each inside the one before, 700 KB, inside a row and around one.
    constexpr int depth = 100'000;
    // The answers are put together as text: `start` opens the envelope down to the result element
    // and `end` closes it again, so that only the nesting between them varies.
    const QByteArray start =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><GetListItemsResponse "
        "xmlns=\"http://schemas.microsoft.com/sharepoint/soap/\"><GetListItemsResult>";
    const QByteArray end = "</GetListItemsResult></GetListItemsResponse></soap:Body></soap:Envelope>";
    const QByteArray rows = "<listitems xmlns:rs=\"urn:schemas-microsoft-com:rowset\" xmlns:z=\"#RowsetSchema\">"
                            "<rs:data><z:row ows_ID=\"1\">";
    const QByteArray opening = QByteArray("<a>").repeated(depth);
    const QByteArray closing = QByteArray("</a>").repeated(depth);

    const KelvaneListPtr list = listTitled(u"Generated Items"_qs);
    ASSERT_TRUE(list);
    // The prepared answer has status 200, so the client takes it for a normal one and parses it.
    // It is added before the request that is to receive it.
    const auto read = [&](const QByteArray& answer) {
        server->faults().add({.operation = u"GetListItems"_qs, .status = 200, .body = answer});
        return await<KelvaneItems>([&](auto success, auto error) {
            service().getItemCollection(list, success, error, {}, {}, {}, std::make_shared<DataManagerContext>());
        });
    };
    // The nesting sits inside the row, after its attributes. The reader must get past all of it to
    // the end of the row and still deliver the row with ID 1.
    const KelvaneItems inRow = read(start + rows + opening + closing + "</z:row></rs:data></listitems>" + end);
    ASSERT_EQ(inRow.size(), 1);
    EXPECT_EQ(inRow.first()->ID, u"1"_qs);
    EXPECT_TRUE(read(start + opening + rows + "</z:row></rs:data></listitems>" + closing + end).size() == 1)
        << "list items found at any depth";
}

TEST_F(ServiceReads, EveryKindOfAnswerNestedAMillionDeepEndsInAResultOrAnError)
{
    // At seven bytes for each "<a></a>" pair, every answer is about 7 MB. A reader or a destructor
    // that calls itself once per level would need a million stack frames.
    constexpr int depth = 1'000'000;
    const QByteArray opening = QByteArray("<a>").repeated(depth);
    const QByteArray closing = QByteArray("</a>").repeated(depth);
    // With `inside` the nesting fills the result element; otherwise it stands between the body and
    // the response, so the reader meets it before it finds the response at all.
    const auto answer = [&](const char* operation, bool inside) {
        const QByteArray name(operation);
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
        const QByteArray response =
            "<" + name + "Response xmlns=\"http://schemas.microsoft.com/sharepoint/soap/\"><" + name + "Result>";
        const QByteArray end = "</" + name + "Result></" + name + "Response>";
        return inside ? head + response + opening + closing + end + "</soap:Body></soap:Envelope>"
                      : head + opening + response + end + closing + "</soap:Body></soap:Envelope>";
    };
    // The same nesting in the detail of a SOAP fault, which is read on the way to an error and not
    // to a result.
    const QByteArray fault = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                             "<faultcode>soap:Server</faultcode><faultstring>Exception</faultstring><detail>"
        + opening + closing + "</detail></soap:Fault></soap:Body></soap:Envelope>";
    const KelvaneWebPtr root = rootWeb();
    const KelvaneListPtr tasks = listTitled(u"Tasks"_qs);
    ASSERT_TRUE(tasks);
    // Each read ends once, in a result or in an error; none brings the program down.
    const auto ends = [&](const char* operation, int status, const QByteArray& body, auto start) {
        server->faults().add({.operation = QString::fromLatin1(operation), .status = status, .body = body});
        // The counter is shared with the callbacks, so it is still there for one that runs late.
        // Both callbacks raise it, and the success one takes any arguments, so one helper fits
        // every operation.
        auto ended = std::make_shared<int>(0);
        start([ended](auto&&...) { ++*ended; }, [ended](const RemoteServiceError&) { ++*ended; });
        EXPECT_TRUE(waitUntil([&] { return *ended > 0; })) << operation;
        // The wait stops at the first end. Draining the events lets a second one run, which would
        // make the count 2.
        drainEvents();
        EXPECT_EQ(*ended, 1) << operation;
    };
    for (const bool inside : {true, false}) {
        ends("GetWebCollection", 200, answer("GetWebCollection", inside),
             [&](auto success, auto error) { service().getWebCollection(root, success, error); });
        ends("GetListCollection", 200, answer("GetListCollection", inside),
             [&](auto success, auto error) { service().getListCollection(root, success, error); });
        ends("GetList", 200, answer("GetList", inside),
             [&](auto success, auto error) { service().getList(root, tasks->name, success, error); });
        ends("GetUserCollectionFromWeb", 200, answer("GetUserCollectionFromWeb", inside),
             [&](auto success, auto error) { service().getUserCollectionFromWeb(root, success, error); });
        ends("GetGroupCollectionFromWeb", 200, answer("GetGroupCollectionFromWeb", inside),
             [&](auto success, auto error) { service().getGroupCollectionFromWeb(root, success, error); });
        ends("GetListItemChangesSinceToken", 200, answer("GetListItemChangesSinceToken", inside),
             [&](auto success, auto error) {
                 service().getListItemChangesSinceToken(tasks, tasks->defaultView(), std::nullopt, std::nullopt,
                                                        success, error);
             });
    }
    ends("GetListCollection", 500, fault,
         [&](auto success, auto error) { service().getListCollection(root, success, error); });
}

TEST_F(ServiceReads, SearchesAndOpensFoldersOfALibrary)
{
    const KelvaneListPtr library = listTitled(u"Shared Documents"_qs);
    ASSERT_TRUE(library);
    const auto top = await<KelvaneItems>([&](auto success, auto error) {
        service().getItemCollection(library, success, error, {}, {}, {}, std::make_shared<DataManagerContext>());
    });
    ASSERT_FALSE(top.isEmpty());
    ASSERT_TRUE(top.first()->isFolder) << "folders come first";
    const KelvaneItemPtr folder = top.first();
    const auto inside = await<KelvaneItems>([&](auto success, auto error) {
        service().getItemCollection(library, success, error, {}, folder, {}, std::make_shared<DataManagerContext>());
    });
    // The folder passed to the read limits it to that folder, so each item's folder path must
    // equal the folder's own path.
    for (const auto& item : inside)
        EXPECT_EQ(item->getFolderPath(), *folder->getItemPath());

    // Folders come first, so the last item is a document if the library has one at its top.
    const KelvaneItemPtr document = top.last();
    ASSERT_FALSE(document->isFolder);
    const QString name = document->documentName().value_or(QString());
    const auto found = await<KelvaneItems>([&](auto success, auto error) {
        service().getItemCollection(library, success, error, {}, {}, KelvaneItemFilter{{u"Default"_qs, name}},
                                    std::make_shared<DataManagerContext>());
    });
    // The document is looked for by ID, since the search may find others as well. Each document
    // found must have the name in its path, compared in lower case because the item path is in
    // lower case; folders are exempt.
    EXPECT_TRUE(std::ranges::any_of(found, [&](const auto& item) { return item->ID == document->ID; }));
    EXPECT_TRUE(std::ranges::all_of(
        found, [&](const auto& item) { return item->isFolder || item->getItemPath()->contains(name.toLower()); }));
}

TEST_F(ServiceReads, UsersAndGroupsComeSortedAndAGroupIsNamedSafely)
{
    const auto users = await<QList<KelvaneUser>>(
        [&](auto success, auto error) { service().getUserCollectionFromWeb(rootWeb(), success, error); });
    ASSERT_GT(users.size(), 2);
    // Compares neighbours with the case-sensitive order of QString. Equal names may follow each
    // other.
    for (qsizetype i = 1; i < users.size(); ++i)
        EXPECT_LE(QString::compare(*users[i - 1].name, *users[i].name), 0);

    const auto groups = await<QList<KelvaneGroup>>(
        [&](auto success, auto error) { service().getGroupCollectionFromSite(rootWeb(), success, error); });
    // The group's name contains "&", which has to be escaped in the request for its members. The
    // name is an optional, so the value to find is wrapped in one too.
    const auto engineers = std::ranges::find(groups, std::optional(u"R&D Engineers"_qs), &KelvaneGroup::name);
    ASSERT_NE(engineers, groups.end());
    const auto members = await<QList<KelvaneUser>>(
        [&](auto success, auto error) { service().getUserCollectionFromGroup(rootWeb(), *engineers, success, error); });
    EXPECT_EQ(members.size(), 2);
}

} // namespace
} // namespace kelvane
