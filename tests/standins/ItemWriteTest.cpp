/*
 * Changes list items, documents, attachments, check-outs and discussions over the running server,
 * then checks both the answer and what was stored. Item tests put a batch together from the
 * helpers: field makes the values, method wraps them in a command, and batch sends the methods as
 * UpdateListItems. The helper item then reads the record straight from the server's model. Refused
 * batch commands come as codes inside a normal answer, whereas refused PUT requests have an HTTP
 * status of their own. Steps within a test build on each other, so their order matters.
 */
#include "StandinFixture.h"

namespace kelvane::standin {
namespace {

class ItemWriteTest : public StandinFixture
{
protected:
    void SetUp() override { startServer(); }

    // The default attributes go on after an error and treat dates as UTC; a test that passes its
    // own attributes replaces both. The credentials can be changed to try a user with fewer
    // rights. The three values are put in by a single arg call, so a "%" followed by digits inside
    // the methods is not taken for a placeholder.
    Reply batch(const QString& list, const QString& methods,
                const QString& batchAttributes = QStringLiteral("OnError=\"Continue\" DateInUtc=\"True\""),
                const std::pair<std::string, std::string>& credentials = {"anna", "Kelvane-Demo-1"})
    {
        const QString parameters = QStringLiteral("<listName>%1</listName><updates><Batch %2>%3</Batch></updates>")
                                       .arg(list, batchAttributes, methods);
        return post(QStringLiteral("/sites/team/_vti_bin/Lists.asmx"),
                    envelope(QStringLiteral("UpdateListItems"), soapNamespace, parameters).toUtf8(),
                    {{"SOAPAction", (soapNamespace + QStringLiteral("UpdateListItems")).toStdString()}}, credentials);
    }

    // The server repeats the ID in the result, so methods sharing a batch need different ones. The
    // ID is filled in first and the other two values together after it, which keeps percent signs
    // in the fields untouched.
    static QString method(const char* command, const QString& fields, int id = 1)
    {
        return QStringLiteral("<Method ID=\"%1\" Cmd=\"%2\">%3</Method>")
            .arg(id)
            .arg(QString::fromLatin1(command), fields);
    }

    // The value is escaped, so tests can pass plain text; the name goes in as it is.
    static QString field(const char* name, const QString& value)
    {
        return QStringLiteral("<Field Name=\"%1\">%2</Field>").arg(QString::fromLatin1(name), value.toHtmlEscaped());
    }

    // Returns a copy made while the model is open, so the record stays usable afterwards but does
    // not follow later changes. The web, the list and the item are dereferenced without a check,
    // so they must exist; do not call this for a deleted item.
    ItemRecord item(const char* list, int id)
    {
        return server->withModel([&](SiteModel& model) {
            return *model.web(QStringLiteral("sites/team"))->list(QString::fromUtf8(list))->item(id);
        });
    }
};

TEST_F(ItemWriteTest, NewUpdateAndDeleteWriteTheModelAndAnswerWithResults)
{
    const Reply created =
        batch(QStringLiteral("Tasks"),
              method("New",
                     field("Title", QStringLiteral("Buy cake")) + field("Status", QStringLiteral("In Progress"))
                         + field("DueDate", QStringLiteral("2014-10-01T12:00:00Z"))));
    ASSERT_EQ(created.status, 200);
    const pugi::xml_node result = created.first("Result");
    // The result is labelled with the ID of the method and its command, here method 1 and "New".
    // This is not the ID of the new item.
    EXPECT_EQ(attribute(result, "ID"), u"1,New");
    EXPECT_EQ(textOf(result.child("ErrorCode")), u"0x00000000");
    const pugi::xml_node row = descendants(result, "row").at(0);
    // The later steps use the ID the server gave, so they do not depend on how many tasks the demo
    // content has.
    const int id = attribute(row, "ows_ID").toInt();
    EXPECT_EQ(attribute(row, "ows_Title"), u"Buy cake");
    EXPECT_EQ(attribute(row, "ows_DueDate"), u"2014-10-01T12:00:00Z");
    EXPECT_EQ(attribute(row, "ows_Priority"), u"(2) Normal") << "the field's default";

    const Reply updated =
        batch(QStringLiteral("Tasks"),
              method("Update", field("ID", QString::number(id)) + field("PercentComplete", QStringLiteral("0.5"))));
    // The new item started at version 1, and one update makes it 2.
    EXPECT_EQ(attribute(updated.first("row"), "ows_owshiddenversion"), u"2");
    EXPECT_EQ(item("Tasks", id).values.value(QStringLiteral("PercentComplete")), u"0.5");

    // Local dates are the server's time when the batch does not ask for UTC.
    batch(QStringLiteral("Tasks"),
          method("Update", field("ID", QString::number(id)) + field("DueDate", QStringLiteral("2014-10-01 08:00:00"))),
          QStringLiteral("OnError=\"Continue\""));
    // The server's time is four hours behind UTC on this date, so 08:00 is stored as 12:00Z. Read
    // as UTC it would have been stored as 08:00Z.
    EXPECT_EQ(item("Tasks", id).values.value(QStringLiteral("DueDate")), u"2014-10-01T12:00:00Z");

    const Reply deleted = batch(QStringLiteral("Tasks"), method("Delete", field("ID", QString::number(id))));
    EXPECT_EQ(textOf(deleted.first("ErrorCode")), u"0x00000000");
    // The same command once more: the item is gone, so the answer is an error code and not a
    // second success.
    const Reply again = batch(QStringLiteral("Tasks"), method("Delete", field("ID", QString::number(id))));
    EXPECT_EQ(textOf(again.first("ErrorCode")), u"0x81020016");
}

TEST_F(ItemWriteTest, RefusalsComeAsResultCodes)
{
    struct Case
    {
        const char* name;
        QString methods;
        const char* code;
    };
    // The existing folder is created again with FSObjType 1, which makes the new item a folder.
    // The remaining cases aim at item 2. As they are refused, the item stays the same and the
    // cases do not affect one another.
    const Case cases[] = {
        {"an existing folder",
         method("New", field("FSObjType", QStringLiteral("1")) + field("BaseName", QStringLiteral("Sprint 12"))),
         "0x8107090d"},
        {"a version that changed meanwhile",
         method("Update",
                field("ID", QStringLiteral("2")) + field("owshiddenversion", QStringLiteral("7"))
                    + field("Title", QStringLiteral("x"))),
         "0x81020015"},
        {"a field the list lacks",
         method("Update", field("ID", QStringLiteral("2")) + field("Colour", QStringLiteral("red"))), "0x81020014"},
        {"a number out of range",
         method("Update", field("ID", QStringLiteral("2")) + field("PercentComplete", QStringLiteral("3"))),
         "0x80020005"},
        {"moderation where there is none",
         method("Moderate", field("ID", QStringLiteral("2")) + field("_ModerationStatus", QStringLiteral("0"))),
         "0x80004005"},
    };
    for (const Case& test : cases) {
        const Reply reply = batch(QStringLiteral("Tasks"), test.methods);
        // The request itself succeeds with status 200 even though its method is refused, so a
        // client has to read the code of each result.
        EXPECT_EQ(reply.status, 200) << test.name;
        EXPECT_EQ(textOf(reply.first("ErrorCode")), QString::fromLatin1(test.code)) << test.name;
        EXPECT_FALSE(textOf(reply.first("ErrorText")).isEmpty()) << test.name;
    }
    // A refused update still shows the row as it stands.
    const Reply conflict = batch(QStringLiteral("Tasks"), cases[1].methods);
    EXPECT_EQ(attribute(conflict.first("row"), "ows_Title"), u"Prepare the launch");

    // This account may read but not write. The refusal again comes as a result code for the
    // method.
    const Reply reader = batch(QStringLiteral("Tasks"),
                               method("Update", field("ID", QStringLiteral("2")) + field("Title", QStringLiteral("x"))),
                               QStringLiteral("OnError=\"Continue\""), {"visitor", "Just-Looking-2"});
    EXPECT_EQ(textOf(reader.first("ErrorCode")), u"0x80070005");
}

TEST_F(ItemWriteTest, NewItemsGoIntoTheFolderOfTheBatch)
{
    // RootFolder is given in lower case, and the path of the new item shows the folder in its real
    // spelling. A folder that does not exist is an error; it is not created.
    const Reply reply = batch(QStringLiteral("Tasks"), method("New", field("Title", QStringLiteral("In the sprint"))),
                              QStringLiteral("OnError=\"Continue\" RootFolder=\"/sites/team/lists/tasks/sprint 12\""));
    EXPECT_TRUE(attribute(reply.first("row"), "ows_FileRef").contains(u";#sites/team/Lists/Tasks/Sprint 12/"))
        << attribute(reply.first("row"), "ows_FileRef");
    const Reply nowhere = batch(QStringLiteral("Tasks"), method("New", field("Title", QStringLiteral("Lost"))),
                                QStringLiteral("OnError=\"Continue\" RootFolder=\"/sites/team/lists/tasks/no such\""));
    EXPECT_EQ(textOf(nowhere.first("ErrorCode")), u"0x80070003");
}

TEST_F(ItemWriteTest, ABatchGoesOnOrStopsAtAnError)
{
    // Item 999 does not exist, so the first method fails. With "Continue" the second still runs
    // and there are two results; with "Return" the batch ends at the failure and there is one.
    const QString methods = method("Delete", field("ID", QStringLiteral("999")), 1)
        + method("New", field("Title", QStringLiteral("After the error")), 2);
    EXPECT_EQ(batch(QStringLiteral("Tasks"), methods).all("Result").size(), 2u);
    EXPECT_EQ(batch(QStringLiteral("Tasks"), methods, QStringLiteral("OnError=\"Return\"")).all("Result").size(), 1u);
}

TEST_F(ItemWriteTest, ModerationChangesTheStatus)
{
    const Reply reply = batch(QStringLiteral("Press Releases"),
                              method("Moderate",
                                     field("ID", QStringLiteral("2")) + field("_ModerationStatus", QStringLiteral("0"))
                                         + field("_ModerationComments", QStringLiteral("Fine by me"))),
                              QStringLiteral("OnError=\"Continue\""));
    // Moderate is accepted here and refused for Tasks in the test above, because it needs a list
    // with moderation.
    EXPECT_EQ(textOf(reply.first("ErrorCode")), u"0x00000000");
    EXPECT_EQ(item("Press Releases", 2).moderation, Moderation::Approved);
    const Reply created =
        batch(QStringLiteral("Press Releases"), method("New", field("Title", QStringLiteral("Draft"))));
    // A new item in a moderated list starts with status 2, so it is not approved until somebody
    // moderates it.
    EXPECT_EQ(attribute(created.first("row"), "ows__ModerationStatus"), u"2");
}

TEST_F(ItemWriteTest, DocumentsArePutAndTheirPropertiesWritten)
{
    httplib::Client http = client();
    http.set_basic_auth("anna", "Kelvane-Demo-1");
    const auto put =
        http.Put("/sites/team/Shared%20Documents/Reports/New%20Plan.txt", "plan v1", "application/octet-stream");
    ASSERT_TRUE(put);
    // The status tells the cases apart: 201 for a new file, 200 for one that is replaced, 409 when
    // the folder is missing and 423 when somebody else has the file checked out.
    EXPECT_EQ(put->status, 201);
    const auto again =
        http.Put("/sites/team/Shared%20Documents/Reports/New%20Plan.txt", "plan v2", "application/octet-stream");
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(http.Put("/sites/team/Shared%20Documents/Nowhere/x.txt", "x", "application/octet-stream")->status, 409);
    const auto locked = http.Put("/sites/team/Shared%20Documents/Project%20Plans/Launch%20Plan.html", "x", "text/html");
    EXPECT_EQ(locked->status, 423) << "checked out by Bob";

    const Reply fetched = get(QStringLiteral("/sites/team/Shared Documents/Reports/New Plan.txt"));
    EXPECT_EQ(fetched.body, "plan v2");

    // The document is named by its full address in FileRef, in lower case and without an ID, which
    // suits a client that has just uploaded it and does not know its ID.
    const Reply props = batch(
        QStringLiteral("Shared Documents"),
        method("Update",
               field("FileRef", server->origin() + QStringLiteral("/sites/team/shared documents/reports/new plan.txt"))
                   + field("Title", QStringLiteral("The new plan"))));
    EXPECT_EQ(textOf(props.first("ErrorCode")), u"0x00000000");
    EXPECT_EQ(attribute(props.first("row"), "ows_Title"), u"The new plan");
    // The two uploads made versions 1 and 2, and writing the properties makes 3.
    EXPECT_EQ(attribute(props.first("row"), "ows_owshiddenversion"), u"3");

    httplib::Client reader = client();
    reader.set_basic_auth("visitor", "Just-Looking-2");
    // A PUT is not part of a batch, so missing rights show as HTTP status 403 here.
    EXPECT_EQ(reader.Put("/sites/team/Shared%20Documents/Denied.txt", "x", "text/plain")->status, 403);
}

TEST_F(ItemWriteTest, AttachmentsAreAddedFetchedAndDeleted)
{
    const QString add =
        QStringLiteral("<listName>Tasks</listName><listItemID>3</listItemID><fileName>Café menu.txt</fileName>"
                       "<attachment>%1</attachment>")
            .arg(QString::fromLatin1(QByteArray("Croissant\n").toBase64()));
    const Reply added = soap(QStringLiteral("Lists"), QStringLiteral("AddAttachment"), add);
    const QString url = textOf(added.first("AddAttachmentResult"));
    // The address comes back percent-encoded as UTF-8: "é" turns into %C3%A9 and the space into
    // %20.
    EXPECT_EQ(url, server->origin() + QStringLiteral("/sites/team/Lists/Tasks/Attachments/3/Caf%C3%A9%20menu.txt"));
    EXPECT_EQ(get(QStringLiteral("/sites/team/Lists/Tasks/Attachments/3/Café menu.txt")).body, "Croissant\n");
    // Adding the same name again is a fault; the first attachment is not replaced.
    EXPECT_EQ(soap(QStringLiteral("Lists"), QStringLiteral("AddAttachment"), add).faultReason(),
              u"The specified name is already in use.");

    // The address is passed back just as AddAttachment returned it, so the server has to decode it
    // to find the file.
    const Reply deleted =
        soap(QStringLiteral("Lists"), QStringLiteral("DeleteAttachment"),
             QStringLiteral("<listName>Tasks</listName><listItemID>3</listItemID><url>%1</url>").arg(url));
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(get(QStringLiteral("/sites/team/Lists/Tasks/Attachments/3/Café menu.txt")).status, 404);
}

TEST_F(ItemWriteTest, CheckOutAndInSayWhetherTheyHappened)
{
    // The text holds "%20" besides "%1", and arg would take both for placeholders. It replaces the
    // lowest number, so one call fills in the origin and leaves "%20" alone; a second arg call
    // would damage the address.
    const QString page =
        QStringLiteral("<pageUrl>%1/sites/team/Shared%20Documents/Welcome.txt</pageUrl>").arg(server->origin());
    // Sends one operation for the page and returns the text of its result element, which is named
    // after the operation with "Result" added. An operation that changes nothing answers "false"
    // and not a fault.
    auto call = [&](const char* operation, const QString& rest) {
        return textOf(soap(QStringLiteral("Lists"), QString::fromLatin1(operation), page + rest)
                          .first((QString::fromLatin1(operation) + QStringLiteral("Result")).toUtf8().constData()));
    };
    const QString checkIn = QStringLiteral("<comment>Done</comment><CheckinType>1</CheckinType>");
    // The calls run through the states in order: a check-in needs a check-out before it, and an
    // undo ends the check-out, so a second undo has nothing to do. The model is read in between to
    // show that the answers match the stored state.
    EXPECT_EQ(call("CheckInFile", checkIn), u"false") << "not checked out";
    EXPECT_EQ(call("CheckOutFile", QStringLiteral("<checkoutToLocal>false</checkoutToLocal><lastmodified/>")), u"true");
    EXPECT_EQ(item("Shared Documents", 1).checkedOutBy.has_value(), true);
    EXPECT_EQ(call("UndoCheckOut", {}), u"true");
    EXPECT_EQ(call("UndoCheckOut", {}), u"false");
    EXPECT_EQ(call("CheckOutFile", QStringLiteral("<checkoutToLocal>false</checkoutToLocal><lastmodified/>")), u"true");
    EXPECT_EQ(call("CheckInFile", checkIn), u"true");
    EXPECT_FALSE(item("Shared Documents", 1).checkedOutBy.has_value());

    // This file is checked out by another user, so the check-in changes nothing and says "false".
    const QString bobs =
        QStringLiteral("<pageUrl>%1/sites/team/Shared%20Documents/Project%20Plans/Launch%20Plan.html</pageUrl>")
            .arg(server->origin());
    EXPECT_EQ(
        textOf(soap(QStringLiteral("Lists"), QStringLiteral("CheckInFile"), bobs + checkIn).first("CheckInFileResult")),
        u"false");
}

TEST_F(ItemWriteTest, DiscussionPostsArriveAsMimeMessages)
{
    // The whole message, headers and body, travels as base64, so its bytes reach the server
    // unchanged by the XML around it.
    auto postMessage = [&](const QByteArray& mime) {
        return soap(
            QStringLiteral("Lists"), QStringLiteral("AddDiscussionBoardItem"),
            QStringLiteral("<listName>Team Discussion</listName><message xsi:type=\"xsd:base64Binary\">%1</message>")
                .arg(QString::fromLatin1(mime.toBase64())));
    };
    // The subject is not ASCII, so the header carries it as a base64 encoded word in UTF-8. The
    // body may hold UTF-8 directly, because its charset says so.
    const Reply thread = postMessage("Message-ID: 0f8fad5b-d9cb-469f-a165-70867728950e\nSubject: =?utf-8?B?"
                                     + QStringLiteral("Grüße").toUtf8().toBase64()
                                     + "?=\nMime-Version: 1.0\nContent-type: text/plain; charset=utf-8\n\n"
                                     + QStringLiteral("Schöne Grüße\n").toUtf8());
    ASSERT_EQ(thread.status, 200) << thread.faultReason();
    const pugi::xml_node row = thread.first("row");
    EXPECT_EQ(attribute(row, "ows_Title"), u"Grüße");
    // The object type is a lookup with the item's own ID in front, and 1 means a folder: a thread
    // is a folder that holds its replies.
    EXPECT_EQ(attribute(row, "ows_FSObjType"), attribute(row, "ows_ID") + QStringLiteral(";#1"));
    const QString index = attribute(row, "ows_ThreadIndex");
    // A prefix of two characters and 44 hex digits, which are 22 bytes.
    ASSERT_EQ(index.size(), 2 + 44);

    // The list shows the index in hex, while the message header needs it in base64, so it is
    // turned back into bytes first.
    const QByteArray threadBytes = QByteArray::fromHex(index.mid(2).toLatin1());
    const Reply reply =
        postMessage("Message-ID: 1f8fad5b-d9cb-469f-a165-70867728950e\nThread-Index: " + threadBytes.toBase64()
                    + "\nSubject: Grüße\nMime-Version: 1.0\nContent-type: text/plain; charset=us-ascii\n\nThanks\n");
    EXPECT_EQ(reply.status, 500) << "a raw non-ASCII header";
    // The same reply with a plain ASCII subject is accepted, which shows that the raw header was
    // the reason for the refusal.
    const Reply plain =
        postMessage("Message-ID: 1f8fad5b-d9cb-469f-a165-70867728950e\nThread-Index: " + threadBytes.toBase64()
                    + "\nSubject: Re\nMime-Version: 1.0\nContent-type: text/plain; charset=us-ascii\n\nThanks\n");
    ASSERT_EQ(plain.status, 200) << plain.faultReason();
    // The index of a reply begins with that of its thread, and the reply is stored in the folder
    // named after the thread's subject.
    EXPECT_TRUE(attribute(plain.first("row"), "ows_ThreadIndex").startsWith(index));
    EXPECT_TRUE(attribute(plain.first("row"), "ows_FileDirRef").endsWith(QStringLiteral("/Grüße")));

    // The line "lines" has no colon and no leading space, so it is neither a header nor the
    // continuation of one.
    const Reply broken = postMessage("Message-ID: x\nSubject: Two\nlines\nMime-Version: 1.0\n\nBody\n");
    EXPECT_EQ(broken.status, 500);
    // The body holds UTF-8 bytes beyond ASCII although its charset says us-ascii, and the message
    // is refused.
    const Reply mislabelled = postMessage("Message-ID: x\nSubject: x\nContent-type: text/plain; charset=us-ascii\n\n"
                                          + QStringLiteral("Grüße").toUtf8());
    EXPECT_EQ(mislabelled.status, 500);
}

} // namespace
} // namespace kelvane::standin
