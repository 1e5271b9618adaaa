#include "sharepoint/answers/WebAnswers.h"

#include "domain/util/Utilities.h"
#include "sharepoint/answers/AnswerXml.h"

namespace kelvane {
namespace {

using namespace SharePointNamespace;

AttributesPtr attributesOf(const XmlElement& element)
{
    return std::make_shared<Attributes>(Utilities::toDictionary(element));
}

} // namespace

KelvaneWebPtr readWeb(const XmlElement& body, const KelvaneWebPtr& parent)
{
    const XmlElement web = firstDescendant(firstDescendant(body, soap, "GetWebResponse"), soap, "Web");
    return std::make_shared<KelvaneWeb>(attributesOf(web), parent);
}

KelvaneWebs readWebCollection(const XmlElement& body, const KelvaneWebPtr& parent)
{
    const XmlElement webs = firstDescendant(firstDescendant(body, soap, "GetWebCollectionResponse"), soap, "Webs");
    KelvaneWebs read;
    for (const XmlElement& web : webs.children())
        read.append(std::make_shared<KelvaneWeb>(attributesOf(web), parent));
    return read;
}

KelvaneLists readListCollection(const XmlElement& body, const KelvaneWebPtr& web, bool withHidden)
{
    const XmlElement lists = firstDescendant(firstDescendant(body, soap, "GetListCollectionResponse"), soap, "Lists");
    KelvaneLists read;
    for (const XmlElement& element : lists.children()) {
        if (!withHidden && element.attribute("Hidden") == QStringLiteral("True"))
            continue;
        auto list = std::make_shared<KelvaneList>(attributesOf(element), web);
        list->order = int(read.size()) + 1;
        read.append(list);
    }
    return read;
}

} // namespace kelvane
