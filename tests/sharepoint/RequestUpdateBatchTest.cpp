/*
 * Checks the batch XML that creates, updates, deletes and moderates list items.
 * updateListItemsParameters chooses the command and the leading fields from the item, its list and
 * the wanted change, then adds the given values and extra fields. moderationParameters writes an
 * approval in the same Batch and Method form. batchFields returns the fields as "name=text" in
 * document order, so one comparison covers order and content.
 */
#include "SoapFixture.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "sharepoint/requests/UpdateBatch.h"

namespace kelvane {
namespace {

using namespace KelvaneListTemplateEnum;
using testing::Parameters;

class RequestUpdateBatch : public testing::SharePointFixture
{
protected:
    RequestUpdateBatch()
    {
        // Member initializers run before this body, so the library already exists here. The type
        // gives the tests an id, 0x0101AB, that resolves to the name Document.
        auto contentType = std::make_shared<Attributes>();
        contentType->insert(u"ID"_qs, u"0x0101AB"_qs);
        contentType->insert(u"Name"_qs, u"Document"_qs);
        library->contentTypes =
            KelvaneContentTypes{KelvaneContentTypeFactory::instance().getContentType(u"0x0101AB"_qs, contentType)};
    }

    // The lists must stay declared above the items: members are initialized in this order, and
    // subFolder and document are built from library.
    KelvaneListPtr library = list(ListTemplateDocumentLibrary, {u"Title"_qs});
    KelvaneListPtr tasks = list(ListTemplateTasks, {u"Title"_qs});
    KelvaneItemPtr subFolder =
        item(library, {{u"ows_FileRef"_qs, u"3;#sites/team/Docs/Sub"_qs}, {u"ows_FSObjType"_qs, u"3;#1"_qs}});
    KelvaneItemPtr document = item(library,
                                   {{u"ows_ID"_qs, u"9"_qs},
                                    {u"ows_FileRef"_qs, u"9;#sites/team/Docs/Sub/My Plan.docx"_qs},
                                    {u"ows_ContentTypeId"_qs, u"0x0101AB"_qs}});
};

TEST_F(RequestUpdateBatch, NewFolderInALibraryIsMadeByTheBatch)
{
    // The object type comes without an "id;#" prefix here and still makes the item a folder. Its
    // name is taken from the title and written as BaseName.
    auto folder = item(library, {{u"ows_FSObjType"_qs, u"1"_qs}});
    folder->title = u"Reports"_qs;
    const Parameters parsed(updateListItemsParameters(*folder, {}, UpdateCommandEnum::NEW_ITEM, subFolder.get()));
    EXPECT_EQ(parsed.names(), QStringList({u"listName"_qs, u"updates"_qs}));
    const XmlElement batch = parsed.at(u"updates/Batch"_qs);
    EXPECT_EQ(batch.attribute("OnError"), u"Continue"_qs);
    EXPECT_EQ(batch.attribute("DateInUtc"), u"True"_qs);
    // The target folder loses its "3;#" prefix, gains a leading slash and is put in lower case.
    EXPECT_EQ(batch.attribute("RootFolder"), u"/sites/team/docs/sub"_qs);
    EXPECT_EQ(parsed.at(u"updates/Batch/Method"_qs).attribute("Cmd"), u"New"_qs);
    EXPECT_EQ(parsed.batchFields(), QStringList({u"FSObjType=1"_qs, u"BaseName=Reports"_qs}));
}

TEST_F(RequestUpdateBatch, WritesEachCommandsFieldsInOrder)
{
    // The prefix is removed in either case, so OWS_Status is written as Status. _DocumentPath is a
    // local path and must not reach the server. The title mixes markup, quotes, a line break and
    // an emoji to test the escaping.
    const Attributes values{{u"ows_Title"_qs, u"Q3 <draft> & \"final\"\n\U0001F4C8"_qs},
                            {u"OWS_Status"_qs, u"2;#Two"_qs},
                            {u"_DocumentPath"_qs, u"file:///tmp/a.docx"_qs}};
    // The library knows this content type, so its name and id lead the fields. The task list has
    // no type 0x0108, so nothing is written about the type of newTask.
    auto newDocument = item(library, {{u"ows_ContentTypeId"_qs, u"0x0101AB"_qs}});
    auto newTask = item(tasks, {{u"ows_ContentTypeId"_qs, u"0x0108"_qs}});
    auto task = item(tasks, {{u"ows_ID"_qs, u"5"_qs}});
    // The added fields are expected after the written values, in the order given.
    struct Case
    {
        const char* name;
        KelvaneItemPtr item;
        UpdateCommandEnum command;
        QList<BatchField> added;
        QString cmd;
        QStringList fields;
    };
    // Status comes before Title although the values name Title first. Three of the cases share
    // this part.
    const QStringList written{u"Status=2;#Two"_qs, u"Title=Q3 <draft> & \"final\"\n\U0001F4C8"_qs};
    // A new document is sent as Update, because the upload has already made its entry and the
    // batch only fills in the properties; the entry is named by the added ID, 12. Deleting a
    // document needs its path besides the id, with "9;#" cut off and the case kept, while a plain
    // list item is deleted by id alone.
    const std::vector<Case> cases{
        {"new document writes its properties after the upload",
         newDocument,
         UpdateCommandEnum::NEW_ITEM,
         {{u"FileRef"_qs, u"https://host/sites/team/docs/a.docx"_qs}, {u"ID"_qs, u"12"_qs}},
         u"Update"_qs,
         QStringList{u"ContentType=Document"_qs, u"ContentTypeId=0x0101AB"_qs} + written
             + QStringList{u"FileRef=https://host/sites/team/docs/a.docx"_qs, u"ID=12"_qs}},
        {"new item of a type the list lacks takes the default",
         newTask,
         UpdateCommandEnum::NEW_ITEM,
         {},
         u"New"_qs,
         written},
        {"update of properties alone",
         document,
         UpdateCommandEnum::UPDATE,
         {},
         u"Update"_qs,
         QStringList{u"ID=9"_qs} + written},
        {"delete of a document keeps the path's case",
         document,
         UpdateCommandEnum::DELETE,
         {},
         u"Delete"_qs,
         {u"ID=9"_qs, u"FileRef=sites/team/Docs/Sub/My Plan.docx"_qs}},
        {"delete of a list item", task, UpdateCommandEnum::DELETE, {}, u"Delete"_qs, {u"ID=5"_qs}},
    };
    for (const Case& c : cases) {
        // A delete carries no values; what it writes comes from the item.
        const Attributes sent = c.command == UpdateCommandEnum::DELETE ? Attributes() : values;
        const Parameters parsed(updateListItemsParameters(*c.item, sent, c.command, nullptr, c.added));
        EXPECT_EQ(parsed.at(u"updates/Batch/Method"_qs).attribute("Cmd"), c.cmd) << c.name;
        EXPECT_EQ(parsed.batchFields(), c.fields) << c.name;
        // No target folder is passed in these cases, so the attribute must be absent.
        EXPECT_FALSE(parsed.at(u"updates/Batch"_qs).attribute("RootFolder")) << c.name;
    }
}

TEST_F(RequestUpdateBatch, ApprovalNamesTheDocumentOnlyInALibrary)
{
    // Reject is written as 1. Unlike the delete above, the path is sent as a full address: the
    // host is put before "sites/team/Docs/Sub/My Plan.docx", with case and space kept.
    const Parameters inLibrary(moderationParameters(*document, SharePointApprovalStatusEnum::Reject, u"No & no"_qs));
    const XmlElement batch = inLibrary.at(u"updates/Batch"_qs);
    EXPECT_FALSE(batch.attribute("DateInUtc"));
    EXPECT_EQ(inLibrary.at(u"updates/Batch/Method"_qs).attribute("Cmd"), u"Moderate"_qs);
    EXPECT_EQ(inLibrary.batchFields(),
              QStringList({u"ID=9"_qs, u"_ModerationStatus=1"_qs, u"_ModerationComments=No & no"_qs,
                           u"FileRef=https://host/sites/team/Docs/Sub/My Plan.docx"_qs}));

    // A wiki page library counts as a library too: the fourth field is the FileRef that the task
    // below does not get.
    auto wiki =
        item(list(ListTemplateWikiPageLibrary), {{u"ows_ID"_qs, u"2"_qs}, {u"ows_FileRef"_qs, u"2;#w/P.aspx"_qs}});
    EXPECT_EQ(
        Parameters(moderationParameters(*wiki, SharePointApprovalStatusEnum::Approve, u""_qs)).batchFields().size(), 4);
    auto task = item(tasks, {{u"ows_ID"_qs, u"5"_qs}});
    EXPECT_EQ(Parameters(moderationParameters(*task, SharePointApprovalStatusEnum::Pending, u"x"_qs)).batchFields(),
              QStringList({u"ID=5"_qs, u"_ModerationStatus=2"_qs, u"_ModerationComments=x"_qs}));
}

} // namespace
} // namespace kelvane
