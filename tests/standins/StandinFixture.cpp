/*
 * Runs a server inside the test process and turns its HTTP answers into parsed replies that tests
 * can query by element name. A test calls startServer() first; after that soap(), post() and get()
 * each open a new client on the server's port and hand the result to replyOf(). The lookup helpers
 * ignore namespace prefixes and pass null nodes through, so a missing element shows up as an empty
 * text in an expectation instead of a crash.
 */
#include "StandinFixture.h"

#include "demo/DemoSite.h"

#include <QUrl>

namespace kelvane::standin {

QString textOf(pugi::xml_node node)
{
    // Reads the element's own first text child; text inside nested elements is not gathered. A
    // null node gives an empty string.
    return QString::fromUtf8(node.child_value());
}

QString attribute(pugi::xml_node node, const char* name)
{
    const pugi::xml_attribute found = node.attribute(name);
    // A missing attribute gives a null string and a present but empty one an empty string, so
    // isNull() tells them apart although == does not.
    return found ? QString::fromUtf8(found.value()) : QString();
}

QString namespaceUri(pugi::xml_node node)
{
    const QString name = QString::fromUtf8(node.name());
    const qsizetype colon = name.indexOf(u':');
    // The declaration to look for depends on the prefix: sp:List needs xmlns:sp, while List needs
    // plain xmlns.
    const std::string declaration = colon < 0 ? "xmlns" : "xmlns:" + name.left(colon).toStdString();
    // Starts at the element itself and climbs, so the nearest declaration wins, as XML scoping
    // demands. If none is found the result is a null string.
    for (pugi::xml_node scope = node; scope; scope = scope.parent())
        if (const pugi::xml_attribute declared = scope.attribute(declaration.c_str()))
            return QString::fromUtf8(declared.value());
    return {};
}

std::vector<pugi::xml_node> descendants(pugi::xml_node node, const char* localName)
{
    std::vector<pugi::xml_node> found;
    const QString wanted = QString::fromUtf8(localName);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // Takes what follows the last colon, so both soap:Fault and Fault match a search for
        // Fault.
        if (QString::fromUtf8(child.name()).section(u':', -1) == wanted)
            found.push_back(child);
        // The match is stored before its descendants are searched, which keeps document order. The
        // search also goes on inside a match, so nested elements of the same name are found; the
        // starting node itself is not included.
        for (pugi::xml_node deeper : descendants(child, localName))
            found.push_back(deeper);
    }
    return found;
}

QString Reply::header(const char* name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? QString() : QString::fromStdString(found->second);
}

std::vector<pugi::xml_node> Reply::all(const char* localName) const
{
    // The nodes are handles into the document that xml owns, so they must not outlive the last
    // Reply that shares it.
    return descendants(*xml, localName);
}

pugi::xml_node Reply::first(const char* localName) const
{
    const auto found = all(localName);
    return found.empty() ? pugi::xml_node() : found.front();
}

QString Reply::faultReason() const
{
    return textOf(first("errorstring"));
}

ServerOptions StandinFixture::defaultOptions()
{
    ServerOptions options;
    options.accounts = {
        {.login = QStringLiteral("anna"), .password = QStringLiteral("Kelvane-Demo-1")},
        {.login = QStringLiteral("visitor"), .password = QStringLiteral("Just-Looking-2"), .canWrite = false}};
    return options;
}

void StandinFixture::startServer(ServerOptions options, bool withDemo)
{
    server = std::make_unique<StandinServer>(std::move(options));
    // The site is built before the server starts, so the first request already finds it.
    if (withDemo)
        demo::buildDemoSite(server->model(), {.generatedItems = 120});
    // A failed assertion leaves this function alone, not its caller. Called from SetUp, it still
    // makes GoogleTest skip the test body.
    ASSERT_TRUE(server->start());
}

void StandinFixture::TearDown()
{
    server.reset();
}

httplib::Client StandinFixture::client() const
{
    httplib::Client http("127.0.0.1", server->port());
    http.set_read_timeout(20);
    return http;
}

QString StandinFixture::envelope(const QString& operation, const QString& uri, const QString& parameters)
{
    return soapEnvelope(operation, uri, parameters);
}

QString soapEnvelope(const QString& operation, const QString& uri, const QString& parameters)
{
    // This arg() overload fills all places in one pass, so a %1 inside the parameters stays as it
    // is. Parameters are inserted unescaped, and their unprefixed elements inherit the operation's
    // namespace.
    return QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body><%1 xmlns=\"%2\">%3</%1>"
                          "</soap:Body></soap:Envelope>")
        .arg(operation, uri, parameters);
}

Reply StandinFixture::replyOf(const httplib::Result& result)
{
    Reply reply;
    // Without an HTTP answer the status stays -1 and the document empty, so lookups yield null
    // nodes and the status check fails in the test.
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.headers = result->headers;
    reply.wellFormed = bool(reply.xml->load_buffer(reply.body.data(), reply.body.size()));
    return reply;
}

Reply StandinFixture::soap(const QString& service, const QString& operation, const QString& parameters,
                           const QString& web, const QString& uri)
{
    // An explicit namespace wins; otherwise UserGroup gets the directory namespace and other
    // services the common one. Envelope and action both use the outcome, so they agree.
    const QString space = uri.isEmpty() ? (service == u"UserGroup" ? directoryNamespace : soapNamespace) : uri;
    return post(u'/' + web + QStringLiteral("/_vti_bin/") + service + QStringLiteral(".asmx"),
                envelope(operation, space, parameters).toUtf8(), {{"SOAPAction", (space + operation).toStdString()}});
}

Reply StandinFixture::post(const QString& path, const QByteArray& body, const httplib::Headers& headers,
                           const std::pair<std::string, std::string>& credentials)
{
    httplib::Client http = client();
    // An empty login sends the request without credentials.
    if (!credentials.first.empty())
        http.set_basic_auth(credentials.first.c_str(), credentials.second.c_str());
    // Slashes are kept and a space becomes %20. A question mark is encoded too, so a path given
    // here cannot carry a query string.
    const QByteArray encoded = QUrl::toPercentEncoding(path, "/");
    return replyOf(http.Post(encoded.constData(), headers, body.toStdString(), "text/xml; charset=utf-8"));
}

Reply StandinFixture::get(const QString& path, bool signedIn)
{
    httplib::Client http = client();
    // The login has to match an account of defaultOptions(); a test that starts the server with
    // other accounts needs post() with its own credentials.
    if (signedIn)
        http.set_basic_auth("anna", "Kelvane-Demo-1");
    return replyOf(http.Get(QUrl::toPercentEncoding(path, "/").constData()));
}

} // namespace kelvane::standin
