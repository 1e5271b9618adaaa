/*
 * Writes the parameters of attachment and check-out calls, each as sibling elements without a
 * common root, so the caller has to put them inside the operation's element. The functions keep no
 * state and do not check their arguments; an absent list name becomes an empty element.
 */
#include "sharepoint/requests/DocumentRequests.h"

#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {

QString addAttachmentParameters(const std::optional<QString>& listName, const QString& itemId, const QString& fileName,
                                const QByteArray& content)
{
    // The whole content is held in memory and again as Base64 text, which is a third longer: 3
    // bytes become 4 characters.
    return XmlWriter()
        .element(u"listName", listName.value_or(QString()))
        .element(u"listItemID", itemId)
        .element(u"fileName", fileName)
        .start(u"attachment")
        .attribute(u"xsi:type", u"xsd:base64Binary")
        .text(QString::fromLatin1(content.toBase64()))
        .end()
        .toString();
}

QString deleteAttachmentParameters(const std::optional<QString>& listName, const QString& itemId, const QString& url)
{
    return XmlWriter()
        .element(u"listName", listName.value_or(QString()))
        .element(u"listItemID", itemId)
        .element(u"url", url)
        .toString();
}

QString checkInParameters(const QString& pageUrl, const QString& comment)
{
    return XmlWriter()
        .element(u"pageUrl", pageUrl)
        .element(u"comment", comment)
        .element(u"CheckinType", u"1")
        .toString();
}

QString checkOutParameters(const QString& pageUrl)
{
    return XmlWriter()
        .element(u"pageUrl", pageUrl)
        .element(u"checkoutToLocal", u"false")
        .element(u"lastmodified", u"")
        .toString();
}

QString undoCheckOutParameters(const QString& pageUrl)
{
    return XmlWriter().element(u"pageUrl", pageUrl).toString();
}

} // namespace kelvane
