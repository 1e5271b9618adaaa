/*
 * Pins the paging and synchronisation state of a context: its starting values, when it reports
 * more items, and that its three interfaces reach one state. The tests need no store or server,
 * since they set values and read them back. The last one writes through one view and reads through
 * another.
 */
#include "domain/context/DataManagerContext.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(DataManagerContext, StartsOnTheFirstPageWithOnlyTheListSynchronisationForced)
{
    const DataManagerContext context;
    EXPECT_FALSE(context.hasMoreItems());
    EXPECT_EQ(context.currentPage(), -1);
    EXPECT_EQ(context.lastItemCollectionPositionNext(), std::nullopt);
    EXPECT_EQ(context.maxDownloadSize(), 0);
    EXPECT_TRUE(context.forceSyncList());
    EXPECT_FALSE(context.forceOnline());
    EXPECT_FALSE(context.forceOfflineEdit());
    EXPECT_FALSE(context.synchronizing());
    EXPECT_FALSE(context.retriveHidden());
}

TEST(DataManagerContext, HasMoreItemsWhileTheStoreOrTheServerMayHaveAPage)
{
    DataManagerContext context;
    // An empty position counts as no further page, just like nullopt; a text such as the one below
    // makes the answer true.
    context.setLastItemCollectionPositionNext(QString());
    EXPECT_FALSE(context.hasMoreItems());
    context.setLastItemCollectionPositionNext(QString("Paged=TRUE&p_ID=17674"));
    EXPECT_TRUE(context.hasMoreItems());
    // With the position cleared, page 0 alone must give true, whereas the initial -1 gave false.
    context.setLastItemCollectionPositionNext(std::nullopt);
    context.setCurrentPage(0);
    EXPECT_TRUE(context.hasMoreItems());
}

TEST(DataManagerContext, IsOneObjectBehindEachLayersView)
{
    DataManagerContext context;
    IDataAdapterContext& store = context;
    ISharePointServiceContext& server = context;
    // Bound through the service view, so a base held twice would split the flags.
    IDataManagerContext& manager = server;

    store.setCurrentPage(3);
    store.setSynchronizing(true);
    server.setMaxDownloadSize(5);
    manager.setForceOnline(true);
    manager.setForceSyncList(false);

    EXPECT_EQ(context.currentPage(), 3);
    EXPECT_TRUE(server.synchronizing());
    EXPECT_EQ(context.maxDownloadSize(), 5);
    EXPECT_TRUE(store.forceOnline());
    EXPECT_FALSE(context.forceSyncList());
}

} // namespace
} // namespace kelvane
