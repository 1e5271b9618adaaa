/*
 * Posts a message to a discussion board from a Base64-encoded MIME text. The text is decoded and
 * parsed first; then the thread-index header decides between a new thread, stored as a folder, and
 * a reply, stored in the folder of its thread. The ItemEditor creates the item, after which its
 * thread index is set here, and the new item is returned as a single row. Failures on the way are
 * thrown as SoapFaults.
 */
#include "server/model/ItemEditor.h"
#include "server/ops/Operations.h"
#include "server/ops/RowWriter.h"
#include "server/util/MimeMessage.h"
#include "server/util/Xml.h"

#include <QRandomGenerator>

namespace kelvane::standin {
namespace {

SoapFault badMessage(const QString& reason)
{
    return {.errorString = QStringLiteral("The message cannot be read. %1").arg(reason),
            .errorCode = QStringLiteral("0x80070057")};
}

QString newThreadIndex()
{
    // The result is "0x" and 44 upper-case hex digits: a fixed first byte and 21 random ones.
    QByteArray bytes(22, Qt::Uninitialized);
    QRandomGenerator::global()->generate(bytes.begin(), bytes.end());
    bytes[0] = 0x01;
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex().toUpper());
}

QString replyThreadIndex(const QString& parent)
{
    QByteArray bytes(5, Qt::Uninitialized);
    QRandomGenerator::global()->generate(bytes.begin(), bytes.end());
    // A reply's index is its parent's index plus ten hex digits, so each index begins with those
    // of the posts above it.
    return parent + QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

void addDiscussionBoardItem(OperationContext& context)
{
    ListModel& list = context.list();
    if (list.templateId != 108)
        throw SoapFault{.errorString = QStringLiteral("The list is not a discussion board."),
                        .errorCode = QStringLiteral("0x80070057")};
    // With the abort option a foreign character makes decoding fail; the default would skip it and
    // pass a garbled message to the parser.
    const auto raw = QByteArray::fromBase64Encoding(context.request.text(QStringLiteral("message")).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!raw)
        throw badMessage(QStringLiteral("It is no Base64 text."));
    QString error;
    const auto message = MimeMessage::parse(*raw, error);
    if (!message)
        throw badMessage(error);

    const QString subject = message->headers.value(QStringLiteral("subject"));
    const QString threadHeader = message->headers.value(QStringLiteral("thread-index"));
    ItemEditor editor(context.site, list, context.user, context.canWrite);
    EditOutcome outcome;
    QString threadIndex;
    if (threadHeader.isEmpty()) {
        outcome = editor.create({{QStringLiteral("FSObjType"), QStringLiteral("1")},
                                 {QStringLiteral("BaseName"), subject.isEmpty() ? QStringLiteral("Untitled") : subject},
                                 {QStringLiteral("Body"), message->body}},
                                {}, true);
        threadIndex = newThreadIndex();
    } else {
        // The header is turned into the stored form: "AQID" holds the bytes 1, 2 and 3 and becomes
        // "0x010203". The hex digits are lower case here but upper case in generated indexes,
        // hence the comparison without regard to case.
        const QString parentIndex =
            QStringLiteral("0x") + QString::fromLatin1(QByteArray::fromBase64(threadHeader.toLatin1()).toHex());
        // The whole index is compared, so the header has to carry the index of the very post being
        // answered. An unknown one is refused before any item is created.
        const auto parent = std::find_if(list.items.begin(), list.items.end(), [&](const auto& entry) {
            return entry.second.threadIndex.compare(parentIndex, Qt::CaseInsensitive) == 0;
        });
        if (parent == list.items.end())
            throw badMessage(QStringLiteral("No post has the thread index %1.").arg(parentIndex));
        const ItemRecord& post = parent->second;
        // A thread is its own folder, while a reply lies in one. An answer to a reply thus lands
        // beside it, and threads stay one level deep.
        const QString thread = post.folder ? post.fileRef() : post.dirPath;
        const ContentTypeDef* messageType = list.contentTypeByName(QStringLiteral("Message"));
        outcome = editor.create({{QStringLiteral("ContentTypeId"), messageType ? messageType->id : QString()},
                                 {QStringLiteral("Title"), subject},
                                 {QStringLiteral("Body"), message->body}},
                                thread, true);
        // post is still valid after the creation, since a std::map leaves its elements in place
        // when others are inserted.
        threadIndex = replyThreadIndex(post.threadIndex);
    }
    // Must come before outcome.item is used below.
    if (!outcome.ok())
        throw SoapFault{.errorString = outcome.errorText, .errorCode = outcome.errorCode};
    outcome.item->threadIndex = threadIndex;
    // Only the new-thread branch asks for a folder. Its content type is set here, with a fixed id
    // when the list defines no "Discussion" type.
    if (outcome.item->folder) {
        const ContentTypeDef* discussion = list.contentTypeByName(QStringLiteral("Discussion"));
        outcome.item->contentTypeId = discussion ? discussion->id : QStringLiteral("0x012002");
    }

    const RowWriter rows(context.site, context.web, list, context.origin, {.canWrite = context.canWrite});
    pugi::xml_node data = RowWriter::writeData(addListItems(context.answer.result()), 1);
    rows.writeRow(data, *outcome.item,
                  {QStringLiteral("Body"), QStringLiteral("ThreadIndex"), QStringLiteral("ContentTypeId"),
                   QStringLiteral("FileDirRef")});
}

} // namespace kelvane::standin
