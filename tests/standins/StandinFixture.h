#pragma once

#include "server/StandinServer.h"
#include "support/Printers.h"

#include <QString>

#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace kelvane::standin {

/// An answer as a plain HTTP client sees it, with its XML read when it is XML.
struct Reply
{
    int status = -1;
    std::string body;
    httplib::Headers headers;
    std::shared_ptr<pugi::xml_document> xml = std::make_shared<pugi::xml_document>();
    bool wellFormed = false;

    QString header(const char* name) const;
    /// Elements of this local name anywhere in the answer, in document order.
    std::vector<pugi::xml_node> all(const char* localName) const;
    pugi::xml_node first(const char* localName) const;
    /// The text of detail/errorstring of a SOAP fault.
    QString faultReason() const;
};

QString attribute(pugi::xml_node node, const char* name);
QString textOf(pugi::xml_node node);
/// The namespace URI that applies to the element.
QString namespaceUri(pugi::xml_node node);
std::vector<pugi::xml_node> descendants(pugi::xml_node node, const char* localName);
/// A SOAP 1.1 envelope whose body holds the operation, with the parameters' XML inside.
QString soapEnvelope(const QString& operation, const QString& uri, const QString& parameters);

/// Starts a stand-in server with the demo site for each test, and speaks to it over real HTTP.
class StandinFixture : public testing::Test
{
protected:
    static inline const QString soapNamespace = QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/");
    static inline const QString directoryNamespace =
        QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/directory/");

    /// Anna may write; the visitor may only read.
    static ServerOptions defaultOptions();
    void startServer(ServerOptions options = defaultOptions(), bool withDemo = true);
    void TearDown() override;

    httplib::Client client() const;
    /// A SOAP call with Anna's Basic credentials; the parameters are the XML of the operation's children.
    Reply soap(const QString& service, const QString& operation, const QString& parameters,
               const QString& web = QStringLiteral("sites/team"), const QString& uri = {});
    /// A POST of exactly this body and these headers, with Anna's credentials unless others are given.
    Reply post(const QString& path, const QByteArray& body, const httplib::Headers& headers,
               const std::pair<std::string, std::string>& credentials = {"anna", "Kelvane-Demo-1"});
    Reply get(const QString& path, bool signedIn = true);

    static QString envelope(const QString& operation, const QString& uri, const QString& parameters);
    static Reply replyOf(const httplib::Result& result);

    std::unique_ptr<StandinServer> server;
};

} // namespace kelvane::standin
