/*
 * Runs list synchronization against the local server of the fixture. A full pass reads the list
 * page by page and keeps the change token, then one item is updated and one deleted, and a second
 * pass with that token must report just those two changes. The order matters, because the token
 * has to be taken before the changes. At the end, a token the server cannot use must lead to a
 * request for a new full pass.
 */
#include "ServiceFixture.h"
#include "sharepoint/answers/SyncChanges.h"

namespace kelvane {
namespace {

class ServiceChanges : public testing::ServiceFixture
{
protected:
    // Turns the callback call into a return value. No token asks for the full content, and the
    // page is the position returned by the previous answer.
    SyncChanges changes(const KelvaneListPtr& list, const std::optional<QString>& token,
                        const std::optional<QString>& page)
    {
        return await<SyncChanges>([&](auto success, auto error) {
            service().getListItemChangesSinceToken(
                list, list->defaultView(), token, page, [success](const SyncChanges& read) { success(read); }, error);
        });
    }
};

TEST_F(ServiceChanges, AFullPassPagesToTheEndThenATokenBringsWhatChanged)
{
    const KelvaneListPtr list = listTitled(u"Generated Items"_qs);
    ASSERT_TRUE(list);
    std::optional<QString> page;
    std::optional<QString> token;
    int items = 0;
    // The limit of ten passes ends the test even if the server never reports a last page.
    for (int pass = 0; pass < 10; ++pass) {
        const SyncChanges read = changes(list, std::nullopt, page);
        ASSERT_FALSE(read.mustFullSynchronization);
        items += int(read.itemsToSave.size());
        // A page may come without a token, so the last non-empty one is kept.
        if (read.lastChangeToken && !read.lastChangeToken->isEmpty())
            token = read.lastChangeToken;
        page = read.lastPage;
        if (read.isLastPage())
            break;
    }
    // The fixture generates 120 items, so a page lost or read twice changes this sum.
    EXPECT_EQ(items, 120);
    ASSERT_TRUE(token);

    const KelvaneItemPtr changed =
        await<KelvaneItemPtr>([&](auto success, auto error) { service().getItem(u"5"_qs, list, success, error); });
    ASSERT_TRUE(changed);
    awaitDone([&](auto success, auto error) {
        service().updateItem(changed, {{u"ows_Title"_qs, u"Changed & moved"_qs}}, success, error);
    });
    const KelvaneItemPtr removed =
        await<KelvaneItemPtr>([&](auto success, auto error) { service().getItem(u"6"_qs, list, success, error); });
    awaitDone([&](auto success, auto error) { service().deleteItem(removed, success, error); });

    // Item 5 is expected only among the saved ones and item 6 only among the deleted ones.
    const SyncChanges since = changes(list, token, std::nullopt);
    EXPECT_FALSE(since.mustFullSynchronization);
    EXPECT_FALSE(since.mustRefreshList);
    EXPECT_EQ(since.itemsToDelete, QStringList({u"6"_qs}));
    ASSERT_EQ(since.itemsToSave.size(), 1);
    EXPECT_EQ(since.itemsToSave.first()->title, u"Changed & moved"_qs);
    // The answer brings a newer token, from which a following pass would continue.
    EXPECT_NE(since.lastChangeToken, token);

    const SyncChanges unusable = changes(list, u"1;3;{00000000-0000-0000-0000-000000000000};1;-1"_qs, std::nullopt);
    EXPECT_TRUE(unusable.mustFullSynchronization);
}

} // namespace
} // namespace kelvane
