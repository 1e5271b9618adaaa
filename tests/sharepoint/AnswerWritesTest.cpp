/*
 * Feeds hand-built SOAP answers to the readers of write calls and checks the value or error that
 * each gives, with no server involved. Small builders wrap pieces of XML into a whole answer,
 * Answer supplies its body, and a reader is called on it directly. Batch failures arrive as a
 * thrown RemoteServiceError, which failureOf turns into a value so that a table of cases can
 * compare code and message.
 */
#include "SoapFixture.h"
#include "sharepoint/answers/WriteAnswers.h"
#include "sharepoint/errors/RemoteServiceError.h"

namespace kelvane {
namespace {

using testing::Answer;

// The content goes in unescaped: callers pass finished Result elements one after the other, or an
// empty string for a batch without a result.
QString results(const QString& content)
{
    return uR"(<UpdateListItemsResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><UpdateListItemsResult>)"
           uR"(<Results>)"_qs
        + content + u"</Results></UpdateListItemsResult></UpdateListItemsResponse>"_qs;
}

// The rest follows ErrorCode inside the same Result, so it can carry an ErrorText, a row or both.
QString result(const QString& code, const QString& rest = {})
{
    return uR"(<Result ID="1,New"><ErrorCode>)"_qs + code + u"</ErrorCode>"_qs + rest + u"</Result>"_qs;
}

// The row declares the z prefix itself, because neither wrapper does and the XML would not be
// valid without it.
const QString row = uR"(<z:row xmlns:z="#RowsetSchema" ows_ID="31" ows_Title="x"/>)"_qs;

// An empty return means that the answer was read as a success. Exceptions of other types pass
// through and fail the test.
std::optional<RemoteServiceError> failureOf(const QString& answer, BatchKind kind)
{
    try {
        readBatchResults(Answer(answer).body(), kind);
    } catch (const RemoteServiceError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(AnswerWrites, SucceededBatchGivesTheWrittenItemsId)
{
    // The id is the row's ows_ID, 31, and neither the Result's own ID attribute nor the empty ID
    // element before the row.
    EXPECT_EQ(
        readBatchResults(Answer(results(result(u"0x00000000"_qs, u"<ID/>"_qs + row))).body(), BatchKind::ItemChanges),
        u"31"_qs);
    // An update or delete can come back without a row: that is still a success.
    EXPECT_EQ(readBatchResults(Answer(results(result(u"0x00000000"_qs))).body(), BatchKind::ItemChanges), std::nullopt);
}

TEST(AnswerWrites, FailedResultsAreErrorsByTheirCode)
{
    const QString privilege = u"This is error is usually caused by lack of privileges"_qs;
    struct Case
    {
        QString answer;
        BatchKind kind;
        int code;
        QString message;
    };
    // Code 1000 stands for a failed Result and 2000 for an answer without one. For item changes
    // 0x8107090D gives a fixed text in place of the server's "exists", while under Moderation the
    // server's ErrorText comes through. With two results, a success first does not hide the
    // failure after it.
    const std::vector<Case> cases{
        {results(result(u"0x80070005"_qs, u"<ErrorText>Access denied.</ErrorText>"_qs)), BatchKind::ItemChanges, 1000,
         privilege},
        {results(result(u"0x8107090D"_qs, u"<ErrorText>exists</ErrorText>"_qs)), BatchKind::ItemChanges, 1000,
         u"The folder name already exists"_qs},
        {results(result(u"0x8107090d"_qs, u"<ErrorText>A file or folder exists.</ErrorText>"_qs)),
         BatchKind::Moderation, 1000, u"A file or folder exists."_qs},
        // A failed result that still holds a row is a failure all the same.
        {results(result(u"0x81020015"_qs, u"<ErrorText>The item was changed.</ErrorText>"_qs + row)),
         BatchKind::ItemChanges, 1000, u"The item was changed."_qs},
        {results(result(u"0x00000000"_qs, row) + result(u"0x81020016"_qs, u"<ErrorText>second</ErrorText>"_qs)),
         BatchKind::ItemChanges, 1000, u"second"_qs},
        {results(QString()), BatchKind::ItemChanges, 2000, u"Server response holds no result"_qs},
        {uR"(<UpdateListItemsResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"/>)"_qs,
         BatchKind::Moderation, 2000, u"Server response holds no result"_qs},
    };
    for (const Case& c : cases) {
        const auto error = failureOf(c.answer, c.kind);
        // Stops here on a success, since the next lines read the error.
        ASSERT_TRUE(error) << c.answer;
        EXPECT_EQ(error->errorID, c.code) << c.answer;
        // Only the beginning has to match, so a message may go on after the expected text.
        EXPECT_TRUE(error->message.startsWith(c.message)) << error->message;
    }
}

TEST(AnswerWrites, DocumentOperationsAndAttachmentsReadTheirResultText)
{
    // One name gives both elements: CheckInFile becomes CheckInFileResponse around
    // CheckInFileResult.
    const auto answer = [](const QString& name, const QString& text) {
        return Answer(u"<"_qs + name + uR"(Response xmlns="http://schemas.microsoft.com/sharepoint/soap/"><)"_qs + name
                      + u"Result>"_qs + text + u"</"_qs + name + u"Result></"_qs + name + u"Response>"_qs);
    };
    EXPECT_TRUE(readFileOperationResult(answer(u"CheckInFile"_qs, u"true"_qs).body(), "CheckInFileResult"));
    // The comparison is by exact case, and an empty text counts as a failure too.
    EXPECT_FALSE(readFileOperationResult(answer(u"CheckInFile"_qs, u"True"_qs).body(), "CheckInFileResult"));
    EXPECT_FALSE(readFileOperationResult(answer(u"CheckOutFile"_qs, u""_qs).body(), "CheckOutFileResult"));
    // The text is true, but it stands in UndoCheckOutResult while the reader is asked for
    // CheckOutFileResult.
    EXPECT_FALSE(readFileOperationResult(answer(u"UndoCheckOut"_qs, u"true"_qs).body(), "CheckOutFileResult"));

    EXPECT_EQ(readAttachmentUrl(answer(u"AddAttachment"_qs, u"https://host/L/Attachments/4/a.gif"_qs).body()),
              u"https://host/L/Attachments/4/a.gif"_qs);
    try {
        readAttachmentUrl(answer(u"AddAttachment"_qs, QString()).body());
        // Without this line a reader that returned normally would pass the test.
        ADD_FAILURE() << "an empty address is no attachment";
    } catch (const RemoteServiceError& error) {
        EXPECT_EQ(error.errorID, -1);
        EXPECT_EQ(error.message, u"URL absent from server response"_qs);
    }
}

TEST(AnswerWrites, NewPostIsTheFirstRow)
{
    const Answer answer(
        uR"(<AddDiscussionBoardItemResponse xmlns="http://schemas.microsoft.com/sharepoint/soap/"><AddDiscussionBoardItemResult>)"
        uR"(<listitems xmlns:rs="urn:schemas-microsoft-com:rowset" xmlns:z="#RowsetSchema"><rs:data ItemCount="1">)"
        uR"(<z:row ows_ID="12" ows_Title="Lunch"/></rs:data></listitems>)"
        uR"(</AddDiscussionBoardItemResult></AddDiscussionBoardItemResponse>)"_qs);
    EXPECT_EQ(readDiscussionPostId(answer.body()), u"12"_qs);
    // An empty answer gives no id, and no exception either.
    EXPECT_EQ(readDiscussionPostId(Answer(QString()).body()), std::nullopt);
}

} // namespace
} // namespace kelvane
