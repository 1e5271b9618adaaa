/*
 * Writes the parameters of metadata reads as sibling elements, each function naming its own
 * elements and passing its values through text. An element is written even when its value is
 * absent, so the number and order of parameters stay the same for a given call.
 */
#include "sharepoint/requests/MetadataRequests.h"

#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {

namespace {

// An absent and an empty text become the same empty element.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

} // namespace

QString getWebParameters(const std::optional<QString>& webUrl)
{
    return XmlWriter().element(u"webUrl", text(webUrl)).toString();
}

QString listNameParameters(const std::optional<QString>& listName)
{
    return XmlWriter().element(u"listName", text(listName)).toString();
}

QString getViewParameters(const std::optional<QString>& listName, const std::optional<QString>& viewName)
{
    return XmlWriter().element(u"listName", text(listName)).element(u"viewName", text(viewName)).toString();
}

QString contentTypeParameters(const std::optional<QString>& listName, const std::optional<QString>& contentTypeId)
{
    return XmlWriter().element(u"listName", text(listName)).element(u"contentTypeId", text(contentTypeId)).toString();
}

QString groupNameParameters(const std::optional<QString>& groupName)
{
    return XmlWriter().element(u"groupName", text(groupName)).toString();
}

} // namespace kelvane
