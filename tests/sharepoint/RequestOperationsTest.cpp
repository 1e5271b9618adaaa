/*
 * Checks the parameters of the smaller operations, such as reading webs and views, checking
 * documents in and out and handling attachments, and those of the request for list changes. Each
 * builder returns XML text, which Parameters parses so that names, order and contents can be
 * compared. The change tests share a task list and a view, and differ in whether a change token
 * and a page position are given.
 */
#include "SoapFixture.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "sharepoint/requests/ChangesRequest.h"
#include "sharepoint/requests/DocumentRequests.h"
#include "sharepoint/requests/MetadataRequests.h"

namespace kelvane {
namespace {

using testing::Parameters;

class RequestOperations : public testing::SharePointFixture
{
protected:
    // Keeps document order and duplicates, both of which the expected lists rely on.
    static QStringList fieldRefs(const Parameters& parsed)
    {
        QStringList names;
        for (const XmlElement& ref : parsed.at(u"viewFields/ViewFields"_qs).children())
            names.append(ref.attribute("Name").value_or(QString()));
        return names;
    }

    KelvaneListPtr tasks = list(KelvaneListTemplateEnum::ListTemplateTasks, {u"Title"_qs, u"FileRef"_qs});
    KelvaneView view;

    // The view is a plain member, so the address handed to changesParameters stays valid for the
    // whole test.
    RequestOperations() { view.name = u"{SYNC}"_qs; }
};

TEST_F(RequestOperations, ParametersComeInTheirFixedOrder)
{
    // Names and texts run in parallel: the text at an index belongs to the parameter name at the
    // same index.
    struct Case
    {
        QString xml;
        QStringList names;
        QStringList texts;
    };
    // An absent optional still writes its element, so webUrl and contentTypeId stay in the list of
    // names. Addresses keep their escapes as given: "a%20b.doc" is neither decoded nor encoded
    // again.
    const std::vector<Case> cases{
        {getWebParameters(std::nullopt), {u"webUrl"_qs}, {u""_qs}},
        {getWebParameters(u"https://host/sites/team/sub"_qs), {u"webUrl"_qs}, {u"https://host/sites/team/sub"_qs}},
        {getViewParameters(u"{L1}"_qs, u"{V1}"_qs), {u"listName"_qs, u"viewName"_qs}, {u"{L1}"_qs, u"{V1}"_qs}},
        {contentTypeParameters(u"{L1}"_qs, std::nullopt), {u"listName"_qs, u"contentTypeId"_qs}, {u"{L1}"_qs, u""_qs}},
        {groupNameParameters(u"R&D <Owners>"_qs), {u"groupName"_qs}, {u"R&D <Owners>"_qs}},
        {checkInParameters(u"https://host/a%20b.doc"_qs, u"done & dusted"_qs),
         {u"pageUrl"_qs, u"comment"_qs, u"CheckinType"_qs},
         {u"https://host/a%20b.doc"_qs, u"done & dusted"_qs, u"1"_qs}},
        {checkOutParameters(u"https://host/a.doc"_qs),
         {u"pageUrl"_qs, u"checkoutToLocal"_qs, u"lastmodified"_qs},
         {u"https://host/a.doc"_qs, u"false"_qs, u""_qs}},
        {undoCheckOutParameters(u"https://host/a.doc"_qs), {u"pageUrl"_qs}, {u"https://host/a.doc"_qs}},
        {deleteAttachmentParameters(u"{L1}"_qs, u"4"_qs, u"https://host/L/Attachments/4/x.gif"_qs),
         {u"listName"_qs, u"listItemID"_qs, u"url"_qs},
         {u"{L1}"_qs, u"4"_qs, u"https://host/L/Attachments/4/x.gif"_qs}},
    };
    for (const Case& c : cases) {
        const Parameters parsed(c.xml);
        EXPECT_EQ(parsed.names(), c.names) << c.xml;
        QStringList texts;
        // Reading all direct children of the root makes a surplus parameter show up as a longer
        // list.
        for (const XmlElement& parameter : parsed.root().children())
            texts.append(parameter.text());
        EXPECT_EQ(texts, c.texts) << c.xml;
    }
}

TEST_F(RequestOperations, AttachmentGoesInBase64)
{
    // The length is given because the data starts with a zero byte, where a C string would end: 3
    // bytes plus the 8 of " picture" make 11. The byte 0xFF is not valid UTF-8, so a detour
    // through text would damage it.
    const QByteArray bytes("\x00\xff\x10 picture", 11);
    const Parameters parsed(addAttachmentParameters(u"{L1}"_qs, u"4"_qs, u"a b.gif"_qs, bytes));
    EXPECT_EQ(parsed.names(), QStringList({u"listName"_qs, u"listItemID"_qs, u"fileName"_qs, u"attachment"_qs}));
    EXPECT_EQ(parsed.at(u"attachment"_qs).attribute("type"), u"xsd:base64Binary"_qs);
    EXPECT_EQ(QByteArray::fromBase64(parsed.at(u"attachment"_qs).text().toLatin1()), bytes);
}

TEST_F(RequestOperations, FirstPassOfChangesSendsNeitherTokenNorPaging)
{
    // With neither token nor position, the changeToken parameter and the Paging option are missing
    // altogether, not merely empty.
    const Parameters parsed(changesParameters(*tasks, &view, std::nullopt, std::nullopt));
    EXPECT_EQ(parsed.names(),
              QStringList({u"listName"_qs, u"viewName"_qs, u"viewFields"_qs, u"rowLimit"_qs, u"queryOptions"_qs}));
    EXPECT_EQ(parsed.at(u"viewName"_qs).text(), u"{SYNC}"_qs);
    // Here the fixed fields come first and the list's own follow, the reverse of the item query.
    // FileRef stands twice because the list has it too.
    EXPECT_EQ(fieldRefs(parsed),
              QStringList({u"ContentTypeId"_qs, u"FileLeafRef"_qs, u"FileDirRef"_qs, u"FileRef"_qs, u"Parent"_qs,
                           u"Title"_qs, u"FileRef"_qs}));
    EXPECT_EQ(parsed.names(u"queryOptions/QueryOptions"_qs),
              QStringList({u"IncludeAttachmentUrls"_qs, u"ViewAttributes"_qs, u"DateInUtc"_qs}));
}

TEST_F(RequestOperations, LaterPassOfChangesSendsTokenAndPosition)
{
    // Token and position are independent and can travel together, as when a pass after the first
    // runs over several pages.
    const Parameters parsed(changesParameters(*tasks, &view, u"1;3;{GUID};635;-1"_qs, u"Paged=TRUE&p_ID=17674"_qs));
    // The token goes after queryOptions, as the last parameter.
    EXPECT_EQ(parsed.names().last(), u"changeToken"_qs);
    EXPECT_EQ(parsed.at(u"changeToken"_qs).text(), u"1;3;{GUID};635;-1"_qs);
    EXPECT_EQ(parsed.at(u"queryOptions/QueryOptions/Paging"_qs).attribute("ListItemCollectionPositionNext"),
              u"Paged=TRUE&p_ID=17674"_qs);
}

} // namespace
} // namespace kelvane
