/*
 * Checks the readers for a single web, the webs below one and the lists of a web. The parent is
 * passed in with the answer, and the objects read are tied to it, so the tests look at the links
 * as well as the data. Order matters in the results: webs keep the order of the server, and lists
 * are numbered as they are read.
 */
#include "SoapFixture.h"
#include "sharepoint/answers/WebAnswers.h"

namespace kelvane {
namespace {

using testing::Answer;

class AnswerWebs : public testing::SharePointFixture
{
};

TEST_F(AnswerWebs, RootWebIsMadeUnderThePlaceholder)
{
    const Answer answer(uR"(<GetWebResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetWebResult>)"
                        uR"(<Web Title="Team" Url='https://host/sites/team' Description="Ours" Language="1033"/>)"
                        uR"(</GetWebResult></GetWebResponse>)"_qs);
    // A web made under the placeholder is the root: the placeholder hands on the site but does not
    // show up as a parent.
    const KelvaneWebPtr root = readWeb(answer.body(), KelvaneWeb::placeholder(site));
    EXPECT_TRUE(root->isRoot);
    EXPECT_EQ(root->parentWeb(), nullptr);
    EXPECT_EQ(root->site, site);
    EXPECT_EQ(root->title, u"Team"_qs);
    EXPECT_EQ(root->url(), u"https://host/sites/team"_qs);
    // An attribute without a member of its own can still be reached in the attribute map.
    EXPECT_EQ(attributeText(root->attributes, u"Language"_qs), u"1033"_qs);
}

TEST_F(AnswerWebs, SubWebsKeepTheServersOrderUnderTheirParent)
{
    auto root = std::make_shared<KelvaneWeb>(std::make_shared<Attributes>(), KelvaneWeb::placeholder(site));
    // Set before the answer is read, because the sub-webs carry the row id of their parent as
    // webRowId.
    root->rowId = 3;
    const Answer answer(
        uR"(<w:GetWebCollectionResponse xmlns:w="http://schemas.microsoft.com/sharepoint/soap/"><w:GetWebCollectionResult>)"
        uR"(<w:Webs><w:Web Title="Zeta" Url="https://host/sites/team/z"/><w:Web Title="Alpha" Url="https://host/sites/team/a"/>)"
        uR"(</w:Webs></w:GetWebCollectionResult></w:GetWebCollectionResponse>)"_qs);
    const KelvaneWebs webs = readWebCollection(answer.body(), root);
    ASSERT_EQ(webs.size(), 2);
    // Zeta stays ahead of Alpha, so unlike users and groups the webs are not sorted by title.
    EXPECT_EQ(webs[0]->title, u"Zeta"_qs);
    EXPECT_EQ(webs[1]->title, u"Alpha"_qs);
    EXPECT_EQ(webs[1]->parentWeb(), root);
    EXPECT_EQ(webs[1]->webRowId, 3);
    EXPECT_FALSE(webs[1]->isRoot);
}

TEST_F(AnswerWebs, HiddenListsAreSkippedWithoutAGapInTheOrder)
{
    const Answer answer(
        uR"(<GetListCollectionResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetListCollectionResult><Lists>)"
        uR"(<List Name="{A}" Title="Tasks" Hidden="False" ServerTemplate="107"><RootFolder/></List>)"
        uR"(<List Name="{B}" Title="Master Pages" Hidden="True" ServerTemplate="116"/>)"
        uR"(<List Name="{C}" Title="Docs" ServerTemplate="101"/>)"
        uR"(<List Name="{D}" Title="Odd" Hidden="TRUE"/>)"
        uR"(</Lists></GetListCollectionResult></GetListCollectionResponse>)"_qs);
    const auto orders = [](const KelvaneLists& lists) {
        QStringList read;
        for (const auto& list : lists)
            read.append(list->name.value_or(QString()) + u':' + QString::number(list->order));
        return read;
    };
    // {B} is skipped and takes no number, so {C} gets 2 and not 3. {D} stays, because for lists
    // the spelling True hides and TRUE does not.
    EXPECT_EQ(orders(readListCollection(answer.body(), web, false)),
              QStringList({u"{A}:1"_qs, u"{C}:2"_qs, u"{D}:3"_qs}));
    const KelvaneLists all = readListCollection(answer.body(), web, true);
    EXPECT_EQ(orders(all), QStringList({u"{A}:1"_qs, u"{B}:2"_qs, u"{C}:3"_qs, u"{D}:4"_qs}));
    EXPECT_EQ(all[2]->web(), web);
    EXPECT_EQ(all[2]->templateId(), 101);
}

TEST_F(AnswerWebs, AnAnswerWithoutTheElementsGivesEmptyResults)
{
    const Answer answer(uR"(<GetWebResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"/>)"_qs);
    // A missing Web element still gives an object, so the caller sees an empty attribute map and
    // not a null pointer.
    EXPECT_TRUE(readWeb(answer.body(), KelvaneWeb::placeholder(site))->attributes->isEmpty());
    EXPECT_TRUE(readWebCollection(answer.body(), web).isEmpty());
    EXPECT_TRUE(readListCollection(answer.body(), web, true).isEmpty());
}

} // namespace
} // namespace kelvane
