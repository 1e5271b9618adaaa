/*
 * Checks readUsers and readGroups, which read the people and groups of a site from answers in the
 * directory namespace. Both return their entries sorted by name, whatever order the server used.
 * No fixture is needed, as the readers take nothing but the body of the answer.
 */
#include "SoapFixture.h"
#include "sharepoint/answers/UserGroupAnswers.h"

namespace kelvane {
namespace {

using testing::Answer;

TEST(AnswerUsers, UsersAreSortedByCharacterCode)
{
    const Answer answer(
        uR"(<GetUserCollectionFromWebResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/directory/">)"
        uR"(<GetUserCollectionFromWebResult><GetUserCollectionFromWeb><Users>)"
        uR"(<User ID="3" Name="anna" LoginName="CORP\anna" Email="a@x" IsSiteAdmin="False"/>)"
        uR"(<User ID="1" Name="Carl" LoginName="CORP\carl" Sid="S-1" IsDomainGroup="False"/>)"
        uR"(<User ID="2" Name="Bob" LoginName="CORP\bob" Notes="n"/>)"
        uR"(</Users></GetUserCollectionFromWeb></GetUserCollectionFromWebResult></GetUserCollectionFromWebResponse>)"_qs);
    const KelvaneUsers users = readUsers(answer.body());
    ASSERT_EQ(users.size(), 3);
    // Capitals have lower character codes than small letters: B is 66, C is 67 and a is 97. A sort
    // that ignored case would put anna first.
    EXPECT_EQ(users[0].name, u"Bob"_qs);
    EXPECT_EQ(users[1].name, u"Carl"_qs);
    EXPECT_EQ(users[2].name, u"anna"_qs);
    EXPECT_EQ(users[2].loginName, u"CORP\\anna"_qs);
    // The flag stays the text the server sent and is not turned into a boolean.
    EXPECT_EQ(users[2].isSiteAdmin, u"False"_qs);
    EXPECT_EQ(users[1].sid, u"S-1"_qs);
}

TEST(AnswerUsers, GroupsAreReadInTheDirectoryNamespaceOnly)
{
    const Answer answer(
        uR"(<GetGroupCollectionFromSiteResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/directory/">)"
        uR"(<GetGroupCollectionFromSiteResult><GetGroupCollectionFromSite><Groups>)"
        uR"(<Group ID="5" Name="Visitors" OwnerID="3" OwnerIsUser="False" Type="0"/>)"
        uR"(<Group ID="4" Name="Owners &amp; Co" Description="d"/>)"
        uR"(</Groups><Users xmlns="http://schemas.microsoft.com/sharepoint/soap/"><User Name="x"/></Users>)"
        uR"(</GetGroupCollectionFromSite></GetGroupCollectionFromSiteResult></GetGroupCollectionFromSiteResponse>)"_qs);
    const KelvaneGroups groups = readGroups(answer.body());
    ASSERT_EQ(groups.size(), 2);
    // Sent second but sorted first, as Owners comes before Visitors.
    EXPECT_EQ(groups[0].name, u"Owners & Co"_qs);
    EXPECT_EQ(groups[1].ownerID, u"3"_qs);
    // The answer does hold a User, but its Users element switches to another namespace, so it must
    // not be found.
    EXPECT_TRUE(readUsers(answer.body()).isEmpty());
    EXPECT_TRUE(readGroups(Answer(QString()).body()).isEmpty());
}

} // namespace
} // namespace kelvane
