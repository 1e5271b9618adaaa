/*
 * Works out where a call goes, what is sent and which element of the answer belongs to it. Request
 * and answer are tied by the call's operation and namespace: GetList is answered by
 * GetListResponse in the same namespace. Parameters enter the envelope unchanged, so their values
 * must be escaped before, as soapParameter does.
 */
#include "sharepoint/soap/SoapEnvelope.h"

#include "domain/records/KelvaneWeb.h"
#include "domain/util/URLUtil.h"

#include <QUrl>

namespace kelvane {
namespace {

// QUrl gives port -1 when the address names none, so a host with port 443 written out and the same
// host without it count as different origins.
bool sameOrigin(const QUrl& first, const QUrl& second)
{
    return first.scheme().compare(second.scheme(), Qt::CaseInsensitive) == 0
        && first.host().compare(second.host(), Qt::CaseInsensitive) == 0 && first.port() == second.port();
}

} // namespace

QString serviceUrl(const KelvaneWeb& web)
{
    QString url = web.url().value_or(QString());
    if (web.site) {
        const KelvaneSite& site = *web.site;
        // A missing title does not keep addresses. Case is ignored, so "Archive_r" keeps them as
        // well.
        const bool keepsAddresses = site.title && site.title->endsWith(u"_R", Qt::CaseInsensitive);
        const QString base = site.baseUrl();
        if (!keepsAddresses && !sameOrigin(QUrl(url), QUrl(base)))
            url = base + URLUtil::getPath(url);
    }
    // requestUrl adds its own slash, so every trailing one goes, not just the last.
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

QString requestUrl(const KelvaneWeb& web, const SoapCall& call)
{
    return serviceUrl(web) + QStringLiteral("/_vti_bin/") + call.service + QStringLiteral(".asmx");
}

QByteArray soapAction(const SoapCall& call)
{
    return (call.namespaceUri + call.operation).toUtf8();
}

QByteArray soapEnvelope(const SoapCall& call)
{
    // One arg call with three texts replaces all places in a single pass. With chained calls, a
    // "%1" inside a value of the parameters would be replaced too.
    const QString envelope = QStringLiteral("<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                            "<soap:Body><%1 xmlns=\"%2\">%3</%1></soap:Body></soap:Envelope>")
                                 .arg(call.operation, call.namespaceUri.toHtmlEscaped(), call.parameters);
    return envelope.toUtf8();
}

XmlElement responseElement(const XmlDocument& answer, const SoapCall& call)
{
    const XmlElement root = answer.root();
    if (!root.is(soapns::envelope, "Envelope"))
        return {};
    const QByteArray uri = call.namespaceUri.toUtf8();
    const QByteArray name = (call.operation + QStringLiteral("Response")).toUtf8();
    return root.child(soapns::envelope, "Body").child(uri.toStdString(), name.toStdString());
}

QString soapParameter(const QString& name, const QString& text)
{
    // Only the text is escaped; the name must already be a valid element name.
    return QStringLiteral("<%1>%2</%1>").arg(name, text.toHtmlEscaped());
}

} // namespace kelvane
