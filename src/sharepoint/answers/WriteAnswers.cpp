#include "sharepoint/answers/WriteAnswers.h"

#include "sharepoint/answers/AnswerXml.h"
#include "sharepoint/errors/RemoteServiceError.h"

namespace kelvane {
namespace {

using namespace SharePointNamespace;

const QString success = QStringLiteral("0x00000000");
const QString accessDenied = QStringLiteral("0x80070005");
const QString folderExists = QStringLiteral("0x8107090d");

QString messageOf(const QString& code, const XmlElement& result, BatchKind kind)
{
    if (code == accessDenied)
        return QStringLiteral(
            "This is error is usually caused by lack of privileges on the target site. Try configuring the connection "
            "to a subsite, where the account has Contributor, or higher privileges (eg: "
            "https://server/sites/team/subsite)");
    if (code == folderExists && kind == BatchKind::ItemChanges)
        return QStringLiteral("The folder name already exists");
    return result.child(soap, "ErrorText").text();
}

} // namespace

std::optional<QString> readBatchResults(const XmlElement& body, BatchKind kind)
{
    QList<XmlElement> results;
    for (const XmlElement& group : descendants(body, soap, "Results"))
        results += group.children();
    if (results.isEmpty())
        throw RemoteServiceError(ErrorCodeEnum::UnknownProblem, QStringLiteral("Server response holds no result"));

    std::optional<QString> id;
    for (const XmlElement& result : results) {
        const QString code = result.child(soap, "ErrorCode").text().trimmed();
        if (code.compare(success, Qt::CaseInsensitive) != 0)
            throw RemoteServiceError(ErrorCodeEnum::SharePointServerError, messageOf(code.toLower(), result, kind));
        if (const QList<XmlElement> rows = result.children(row, "row"); !rows.isEmpty())
            id = rows.last().attribute("ows_ID");
    }
    return id;
}

QString readAttachmentUrl(const XmlElement& body)
{
    const QString url = firstDescendant(body, soap, "AddAttachmentResult").text();
    if (url.isEmpty())
        throw RemoteServiceError(-1, QStringLiteral("URL absent from server response"));
    return url;
}

bool readFileOperationResult(const XmlElement& body, std::string_view resultName)
{
    return firstDescendant(body, soap, resultName).text() == u"true";
}

std::optional<QString> readDiscussionPostId(const XmlElement& body)
{
    return firstDescendant(body, row, "row").attribute("ows_ID");
}

} // namespace kelvane
