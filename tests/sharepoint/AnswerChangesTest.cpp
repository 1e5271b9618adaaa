/*
 * Checks how readChanges turns the answer to a request for list changes into a SyncChanges. Each
 * test builds XML with changesAnswer, wraps it in an Answer and hands its body to the reader
 * together with a list and a flag. The result tells the caller what to save and delete, and
 * whether to fetch another page, refresh the list or start again.
 */
#include "SoapFixture.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "sharepoint/answers/SyncChanges.h"

namespace kelvane {
namespace {

using testing::Answer;

// The data text lands inside the opening rs:data tag, so it must be attributes, while changes and
// rows are whole elements. The rs and z prefixes are declared on listitems, which encloses them
// all.
QString changesAnswer(const QString& changes, const QString& data = {}, const QString& rows = {})
{
    return uR"(<GetListItemChangesSinceTokenResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/">)"
           uR"(<GetListItemChangesSinceTokenResult><listitems xmlns:rs="urn:schemas-microsoft-com:rowset")"
           uR"( xmlns:z="#RowsetSchema">)"_qs
        + changes + u"<rs:data "_qs + data + u">"_qs + rows
        + u"</rs:data></listitems></GetListItemChangesSinceTokenResult></GetListItemChangesSinceTokenResponse>"_qs;
}

class AnswerChanges : public testing::SharePointFixture
{
protected:
    KelvaneListPtr tasks = list(KelvaneListTemplateEnum::ListTemplateTasks, {u"Title"_qs});
    KelvaneListPtr library = list(KelvaneListTemplateEnum::ListTemplateDocumentLibrary, {u"Title"_qs});
};

TEST_F(AnswerChanges, FirstPageOfAFullPassCarriesTheListAndATokenButIsNotTheLast)
{
    const Answer answer(changesAnswer(
        uR"(<Changes LastChangeToken="1;3;{L};6353;-1"><List Name="{L1}"><Fields><Field Name="Title"/></Fields></List></Changes>)"_qs,
        uR"(ItemCount="2" ListItemCollectionPositionNext="Paged=TRUE&amp;p_ID=2")"_qs,
        uR"(<z:row ows_ID="1" ows_FSObjType="1;#0" ows_Attachments="0"/>)"
        uR"(<z:row ows_ID="2" ows_FSObjType="2;#1"/>)"_qs));
    const SyncChanges first = readChanges(answer.body(), tasks, false);
    EXPECT_EQ(first.lastChangeToken, u"1;3;{L};6353;-1"_qs);
    // The escaped ampersand is decoded, and a position that is not empty means another page
    // follows.
    EXPECT_EQ(first.lastPage, u"Paged=TRUE&p_ID=2"_qs);
    EXPECT_FALSE(first.isLastPage());
    EXPECT_FALSE(first.mustRefreshList);
    EXPECT_FALSE(first.mustFullSynchronization);
    ASSERT_EQ(first.itemsToSave.size(), 2);
    EXPECT_EQ(first.itemsToSave[0]->ID, u"1"_qs);
    EXPECT_TRUE(first.itemsToSave[1]->isFolder);
    EXPECT_EQ(first.itemsToSave[0]->pendingDownloads, 0);

    // The same answer read with the flag set: now the List element in it asks for a refresh of the
    // list.
    EXPECT_TRUE(readChanges(answer.body(), tasks, true).mustRefreshList);
}

TEST_F(AnswerChanges, DeletesAndMovesAwayAreCollectedAndMoreChangesNoted)
{
    const Answer answer(changesAnswer(
        uR"(<Changes LastChangeToken="T2" MoreChanges="TRUE">)"
        uR"(<Id ChangeType="Delete" UniqueId="{A}">4</Id><Id ChangeType="Update">5</Id>)"
        uR"(<Id ChangeType="MoveAway">6</Id><Id>7</Id></Changes>)"_qs,
        QString(), uR"(<z:row ows_ID="5" ows_Attachments=";#https://host/L/Attachments/5/a.gif;#"/>)"_qs));
    const SyncChanges changes = readChanges(answer.body(), tasks, true);
    // Delete and MoveAway both put an id on this list. Id 5 is an update and comes back as a row,
    // and 7 has no ChangeType, so neither is deleted.
    EXPECT_EQ(changes.itemsToDelete, QStringList({u"4"_qs, u"6"_qs}));
    EXPECT_TRUE(changes.moreChanges);
    // An empty position ends the pass. It is not the same as no value, which marks a pass that
    // must start again and for which isLastPage is false.
    EXPECT_EQ(changes.lastPage, u""_qs);
    EXPECT_TRUE(changes.isLastPage());
    EXPECT_FALSE(changes.mustRefreshList);
    ASSERT_EQ(changes.itemsToSave.size(), 1);
    EXPECT_EQ(changes.itemsToSave[0]->pendingDownloads, 1);
}

TEST_F(AnswerChanges, AnUnusableTokenAsksToStartAgain)
{
    for (const QString& type : {u"InvalidToken"_qs, u"Restore"_qs}) {
        const Answer answer(changesAnswer(
            u"<Changes LastChangeToken=\"T3\"><Id ChangeType=\"Delete\">2</Id><Id ChangeType=\""_qs + type
                + u"\"/></Changes>"_qs,
            uR"(ListItemCollectionPositionNext="Paged=TRUE&amp;p_ID=9")"_qs, uR"(<z:row ows_ID="1"/>)"_qs));
        const SyncChanges changes = readChanges(answer.body(), tasks, true);
        EXPECT_TRUE(changes.mustFullSynchronization) << type;
        // The answer does hold a row and a next position, but neither may be used once the token
        // is refused.
        EXPECT_TRUE(changes.itemsToSave.isEmpty()) << type;
        EXPECT_EQ(changes.lastPage, std::nullopt) << type;
        EXPECT_FALSE(changes.isLastPage());
    }
}

TEST_F(AnswerChanges, LibraryDocumentsWaitForDownloadAndAnEmptyAnswerIsTheLastPage)
{
    const Answer answer(changesAnswer(QString(), QString(),
                                      uR"(<z:row ows_ID="1" ows_FileRef="1;#sites/team/Docs/a.doc"/>)"
                                      uR"(<z:row ows_ID="2" ows_FileRef="2;#sites/team/Docs/b.doc"/>)"
                                      uR"(<z:row ows_ID="3" ows_FileRef="3;#sites/team/Docs/c.doc"/>)"_qs));
    // A document library row stands for a file, so it waits for one download without listing
    // attachments.
    const SyncChanges changes = readChanges(answer.body(), library, false);
    ASSERT_EQ(changes.itemsToSave.size(), 3);
    for (const auto& item : changes.itemsToSave)
        EXPECT_EQ(item->pendingDownloads, 1);
    EXPECT_EQ(changes.lastChangeToken, u""_qs);
    EXPECT_FALSE(changes.moreChanges);

    // With no XML at all the position is still empty rather than missing, so the pass counts as
    // finished.
    const SyncChanges empty = readChanges(Answer(QString()).body(), tasks, true);
    EXPECT_EQ(empty.lastChangeToken, u""_qs);
    EXPECT_EQ(empty.lastPage, u""_qs);
    EXPECT_TRUE(empty.itemsToSave.isEmpty());
}

} // namespace
} // namespace kelvane
