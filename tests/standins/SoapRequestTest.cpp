#include "StandinFixture.h"

namespace kelvane::standin {
namespace {

class SoapRequestTest : public StandinFixture
{
protected:
    // The base class does not start a server by itself. Without this call the server pointer stays
    // null, and client() dereferences it to read the port.
    void SetUp() override { startServer(); }

    // The service name goes into the path exactly as given, so its letter case reaches the server.
    // Credentials are the defaults of post().
    Reply send(const QString& service, const QString& action, const QString& body)
    {
        return post(QStringLiteral("/sites/team/_vti_bin/") + service + QStringLiteral(".asmx"), body.toUtf8(),
                    {{"SOAPAction", action.toStdString()}});
    }
};

// One refused call. The body holds just the XML inside the operation element, and the test wraps
// it in an envelope; an empty body therefore means an operation without parameters.
struct Refusal
{
    const char* name;
    const char* service;
    const char* action;
    const char* body;
};

// Ends in a slash, so appending an operation name gives its SOAPAction, and the string as it
// stands is the namespace of the operation element.
const QString lists = QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/");

// Each request differs from a good GetList call in one way that real servers refuse.
const Refusal refusals[] = {
    {"action names another operation", "Lists", "http://schemas.microsoft.com/sharepoint/soap/GetListItems",
     R"(<listName>Tasks</listName>)"},
    {"action in another namespace", "Lists", "http://schemas.microsoft.com/sharepoint/soap/directory/GetList",
     R"(<listName>Tasks</listName>)"},
    {"operation of another service", "Webs", "http://schemas.microsoft.com/sharepoint/soap/GetList",
     R"(<listName>Tasks</listName>)"},
    {"missing required parameter", "Lists", "http://schemas.microsoft.com/sharepoint/soap/GetList", ""},
    {"unknown parameter", "Lists", "http://schemas.microsoft.com/sharepoint/soap/GetList",
     R"(<listName>Tasks</listName><listTitle>Tasks</listTitle>)"},
};

TEST_F(SoapRequestTest, RefusesWhatTheOperationDoesNotTake)
{
    // The envelope is a GetList in the right namespace for all the rows, so a refusal comes from
    // the row's service, action or parameters alone. In the Webs row action and body agree, and
    // just the service does not offer the operation.
    for (const Refusal& refusal : refusals) {
        const Reply reply = send(QString::fromLatin1(refusal.service), QString::fromLatin1(refusal.action),
                                 envelope(QStringLiteral("GetList"), lists, QString::fromUtf8(refusal.body)));
        EXPECT_EQ(reply.status, 500) << refusal.name;
        EXPECT_EQ(textOf(reply.first("faultcode")), u"soap:Client") << refusal.name;
    }
}

TEST_F(SoapRequestTest, RefusesParametersOutOfOrderOrInAnotherNamespace)
{
    const QString action = lists + QStringLiteral("GetListContentType");
    // Both parameters are present and the action is right; what is wrong is that contentTypeId
    // stands before listName.
    const QString swapped = QStringLiteral("<contentTypeId>0x01</contentTypeId><listName>Tasks</listName>");
    EXPECT_EQ(
        send(QStringLiteral("Lists"), action, envelope(QStringLiteral("GetListContentType"), lists, swapped)).status,
        500);

    // The local name is still listName, so a server that compares local names without resolving
    // the prefix would accept this call by mistake.
    const QString foreign = QStringLiteral("<x:listName xmlns:x=\"urn:other\">Tasks</x:listName>");
    EXPECT_EQ(send(QStringLiteral("Lists"), lists + QStringLiteral("GetList"),
                   envelope(QStringLiteral("GetList"), lists, foreign))
                  .status,
              500);

    // The operation element in the wrong namespace, the action right.
    EXPECT_EQ(send(QStringLiteral("Lists"), lists + QStringLiteral("GetList"),
                   envelope(QStringLiteral("GetList"), QStringLiteral("urn:other"),
                            QStringLiteral("<listName>Tasks</listName>")))
                  .status,
              500);
}

TEST_F(SoapRequestTest, AcceptsPrefixesAndAQuotedAction)
{
    // The envelope and the operation use prefixes that the other tests do not, so the server has
    // to resolve namespaces rather than compare tag text.
    const QString body = QStringLiteral(
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
        "<sp:GetList xmlns:sp=\"http://schemas.microsoft.com/sharepoint/soap/\"><sp:listName>Tasks</sp:listName>"
        "</sp:GetList></e:Body></e:Envelope>");
    // Two further variations in one call: the service name in lower case, and the action inside
    // literal double quotes, as SOAP 1.1 writes the header value.
    const Reply reply = send(QStringLiteral("lists"), u'"' + lists + QStringLiteral("GetList\""), body);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(attribute(reply.first("List"), "Title"), u"Tasks");
}

TEST_F(SoapRequestTest, RefusesWhatIsNoSoapRequest)
{
    const Reply broken = send(QStringLiteral("Lists"), lists + QStringLiteral("GetList"),
                              QStringLiteral("<soap:Envelope xmlns:soap=\"x\"><unclosed>"));
    EXPECT_EQ(broken.status, 500);
    // This speaks of the answer, not of the request: even for a body that cannot be parsed, the
    // server must reply with XML that can.
    EXPECT_TRUE(broken.wellFormed);

    // post() fixes the content type to text/xml, so a JSON request needs a client of its own.
    httplib::Client http = client();
    http.set_basic_auth("anna", "Kelvane-Demo-1");
    const httplib::Headers headers = {{"SOAPAction", (lists + QStringLiteral("GetList")).toStdString()}};
    const auto json = http.Post("/sites/team/_vti_bin/Lists.asmx", headers, "{}", "application/json");
    // Must be a fatal check, because the next line dereferences the result, which is empty when
    // the connection failed.
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 415);

    EXPECT_EQ(soap(QStringLiteral("Lists"), QStringLiteral("GetList"), QStringLiteral("<listName>Tasks</listName>"),
                   QStringLiteral("sites/nowhere"))
                  .status,
              404);
}

TEST_F(SoapRequestTest, AFaultCarriesItsReasonInDetail)
{
    // The request itself is correct and merely names a list that does not exist, so the fault code
    // is soap:Server here and not soap:Client.
    const Reply reply =
        soap(QStringLiteral("Lists"), QStringLiteral("GetList"), QStringLiteral("<listName>No Such List</listName>"));
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(textOf(reply.first("faultcode")), u"soap:Server");
    EXPECT_TRUE(reply.faultReason().startsWith(u"List does not exist.")) << reply.faultReason();
    EXPECT_EQ(textOf(reply.first("errorcode")), u"0x82000006");
    EXPECT_EQ(namespaceUri(reply.first("errorstring")), soapNamespace);
}

} // namespace
} // namespace kelvane::standin
