#include "sharepoint/answers/UserGroupAnswers.h"

#include "domain/util/Utilities.h"
#include "sharepoint/answers/AnswerXml.h"

#include <algorithm>

namespace kelvane {
namespace {

template<typename Record>
QList<Record> readSorted(const XmlElement& body, std::string_view collection)
{
    QList<Record> read;
    for (const XmlElement& group : descendants(body, SharePointNamespace::directory, collection))
        for (const XmlElement& element : group.children())
            read.append(Record(Utilities::toDictionary(element)));
    std::ranges::stable_sort(read, [](const Record& a, const Record& b) {
        return QString::compare(a.name.value_or(QString()), b.name.value_or(QString()), Qt::CaseSensitive) < 0;
    });
    return read;
}

} // namespace

KelvaneUsers readUsers(const XmlElement& body)
{
    return readSorted<KelvaneUser>(body, "Users");
}

KelvaneGroups readGroups(const XmlElement& body)
{
    return readSorted<KelvaneGroup>(body, "Groups");
}

} // namespace kelvane
