/*
 * Checks the two readers for item rows: readItemPage, which gives a page of items with the
 * position of the next one, and readDocumentItemId, which finds the id of a document by its path.
 * The tests wrap rows in a full answer with rowSet and compare the ids that come out, so both the
 * choice of rows and their order are covered. The last test also fixes the error thrown when no
 * row fits.
 */
#include "SoapFixture.h"
#include "sharepoint/answers/ItemAnswers.h"
#include "sharepoint/errors/RemoteServiceError.h"

namespace kelvane {
namespace {

using testing::Answer;

QString rowSet(const QString& data, const QString& rows)
{
    return uR"(<GetListItemsResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetListItemsResult>)"
           uR"(<listitems xmlns:s="uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882" xmlns:dt="uuid:C2F41010-65B3-11d1-A29F-00AA00C14882")"
           uR"( xmlns:rs="urn:schemas-microsoft-com:rowset" xmlns:z="#RowsetSchema"><rs:data )"_qs
        + data + u">"_qs + rows + u"</rs:data></listitems></GetListItemsResult></GetListItemsResponse>"_qs;
}

class AnswerItems : public testing::SharePointFixture
{
protected:
    KelvaneListPtr tasks = list(100, {u"Title"_qs});

    // An item without an ID shows up as a question mark, so it makes a comparison fail instead of
    // vanishing from the list.
    static QStringList ids(const KelvaneItems& items)
    {
        QStringList read;
        for (const auto& item : items)
            read.append(item->ID.value_or(u"?"_qs));
        return read;
    }
};

TEST_F(AnswerItems, FoldersComeFirstAndThePositionIsKeptAsItCame)
{
    const Answer answer(rowSet(uR"(ItemCount="4" ListItemCollectionPositionNext="Paged=TRUE&amp;p_ID=17674")"_qs,
                               uR"(<z:row ows_ID="1" ows_FSObjType="1;#0" ows_Title="a"/>)"
                               uR"(<z:row ows_ID="2" ows_FSObjType="2;#1" ows_FileRef="2;#sites/team/Lists/L/f"/>)"
                               uR"(<z:row ows_ID="3" ows_FSObjType="3;#0"/>)"
                               uR"(<z:row ows_ID="4" ows_FSObjType='4;#1'/>)"_qs));
    const ItemRows page = readItemPage(answer.body(), tasks);
    // Rows 2 and 4 are folders, as 1 follows the separator in ows_FSObjType. They move to the
    // front, and within each group the order of the answer stays.
    EXPECT_EQ(ids(page.items), QStringList({u"2"_qs, u"4"_qs, u"1"_qs, u"3"_qs}));
    EXPECT_EQ(page.position, u"Paged=TRUE&p_ID=17674"_qs);
    EXPECT_EQ(page.items[0]->list(), tasks);
    // The leading 2;# is gone and the path is in lower case, the form in which paths are compared.
    EXPECT_EQ(page.items[0]->getItemPath(), u"sites/team/lists/l/f"_qs);
    EXPECT_EQ(page.items[2]->title, u"a"_qs);
}

TEST_F(AnswerItems, RowsAreFoundByNamespaceWhateverTheirPrefix)
{
    const Answer answer(
        uR"(<GetListItemsResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><GetListItemsResult>)"
        uR"(<listitems xmlns:a="urn:schemas-microsoft-com:rowset" xmlns:b="#RowsetSchema" xmlns:z="urn:other">)"
        uR"(<a:data ListItemCollectionPositionNext=""><b:row ows_ID="7"/><z:row ows_ID="8"/></a:data></listitems>)"
        uR"(</GetListItemsResult></GetListItemsResponse>)"_qs);
    const ItemRows page = readItemPage(answer.body(), tasks);
    // Here b is bound to the row namespace and z to another, so row 7 is read and row 8 is not. A
    // match on the usual prefix z would give the opposite.
    EXPECT_EQ(ids(page.items), QStringList({u"7"_qs}));
    // An empty position attribute reads as no position, so the caller does not ask for a further
    // page.
    EXPECT_EQ(page.position, std::nullopt);
}

TEST_F(AnswerItems, ARowWithForbiddenCharactersOrATwiceStandingAttributeIsStillRead)
{
    // XML 1.0 forbids both the character 7 and a repeated attribute, so a strict parser would
    // reject the whole answer and lose row 2 as well. The bytes go through XmlDocument::parse
    // directly, which has to accept them.
    const QByteArray bytes = (uR"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"_qs
                              + rowSet(QString(),
                                       uR"(<z:row ows_ID="1" ows_Title="bell &#7; here" ows_Title="second"/>)"
                                       uR"(<z:row ows_ID="2" ows_Title="fine"/>)"_qs)
                              + u"</soap:Body></soap:Envelope>"_qs)
                                 .toUtf8();
    const auto document = XmlDocument::parse(bytes);
    ASSERT_TRUE(document);
    const ItemRows page =
        readItemPage(document->root().child("http://schemas.xmlsoap.org/soap/envelope/", "Body"), tasks);
    ASSERT_EQ(ids(page.items), QStringList({u"1"_qs, u"2"_qs}));
    // Of the two ows_Title values the first wins, and the control character is kept.
    EXPECT_EQ(page.items[0]->title, u"bell \u0007 here"_qs);
}

TEST_F(AnswerItems, AnAnswerWithoutRowsGivesNoItemsAndNoPosition)
{
    const Answer answer(uR"(<GetListItemsResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"/>)"_qs);
    const ItemRows page = readItemPage(answer.body(), tasks);
    EXPECT_TRUE(page.items.isEmpty());
    EXPECT_EQ(page.position, std::nullopt);
}

TEST_F(AnswerItems, TheUploadedDocumentIsTheRowWithItsExactPath)
{
    const Answer answer(rowSet(QString(),
                               uR"(<z:row ows_ID="5" ows_FileRef="5;#sites/team/Docs/a.doc"/>)"
                               uR"(<z:row ows_ID="6" ows_FileRef="6;#sites/team/Docs/a.docx"/>)"
                               uR"(<z:row ows_ID="7" ows_FileRef="7;#sites/team/Docs/old/a.doc"/>)"_qs));
    // The path has to match as a whole: a.doc is also the start of a.docx and the end of
    // old/a.doc. The path is passed in lower case although the rows say Docs.
    EXPECT_EQ(readDocumentItemId(answer.body(), u"sites/team/docs/a.doc"_qs), u"5"_qs);
    EXPECT_EQ(readDocumentItemId(answer.body(), u"sites/team/docs/a.docx"_qs), u"6"_qs);
    try {
        readDocumentItemId(answer.body(), u"sites/team/docs/b.doc"_qs);
        // Reached when nothing was thrown, since without this line a missing error would let the
        // test pass.
        ADD_FAILURE() << "no row has the path";
    } catch (const RemoteServiceError& error) {
        EXPECT_EQ(error.errorID, 2000);
        EXPECT_EQ(error.message, u"Invalid Id"_qs);
    }
}

} // namespace
} // namespace kelvane
