/*
 * Checks three steps of a SOAP call: the address it is sent to, the envelope and action it
 * carries, and whether a reply counts as an answer to it. The tests call free functions directly
 * and need no server. One SoapCall value supplies the service, operation and parameters to the
 * functions under test, so URL, action, envelope and expected response name all follow from it.
 * Envelopes are parsed again before they are checked, which makes namespaces and text count rather
 * than the exact bytes.
 */
#include "sharepoint/soap/SoapEnvelope.h"

#include "base/xml/XmlDocument.h"
#include "domain/records/KelvaneWeb.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Without a web address the result is the site's placeholder web itself; with one it is a new web
// that has Url as its only attribute and is built on that placeholder.
KelvaneWebPtr webAt(const QString& siteUrl, const QString& siteTitle, const std::optional<QString>& webUrl)
{
    // KelvaneSite takes the title first and the address second, the reverse of webAt. Both are
    // strings, so the compiler would not notice a swap.
    auto site = std::make_shared<KelvaneSite>(siteTitle, siteUrl);
    const auto placeholder = KelvaneWeb::placeholder(site);
    if (!webUrl)
        return placeholder;
    auto attributes = std::make_shared<Attributes>(Attributes{{QStringLiteral("Url"), *webUrl}});
    return std::make_shared<KelvaneWeb>(attributes, placeholder);
}

TEST(SoapEnvelopeTest, AWebOnAnotherOriginIsReachedAtTheSitesOrigin)
{
    struct Case
    {
        const char* site;
        const char* title;
        std::optional<const char*> web;
        const char* expected;
    };
    // An address on the site's own origin is kept as written, even in capitals. A longer host,
    // another port or another scheme each make a different origin: then only path and query
    // survive, so "/sites/a?b=1" on the host "intranet" is asked for at team.example. The title
    // "Team_r" is the exception that keeps the foreign host. The last row has no web and yields
    // the site's address without its trailing slash.
    const Case cases[] = {
        {"https://team.example/sites/team", "Team", "https://team.example/sites/team/sub",
         "https://team.example/sites/team/sub"},
        {"https://team.example/sites/team", "Team", "HTTPS://TEAM.EXAMPLE/sites/team/sub",
         "HTTPS://TEAM.EXAMPLE/sites/team/sub"},
        {"https://team.example", "Team", "https://team.example.evil.example/sites/x", "https://team.example/sites/x"},
        {"https://team.example/sites/team", "Team", "https://team.example:8443/sites/a",
         "https://team.example/sites/a"},
        {"https://team.example/sites/team", "Team", "http://team.example/sites/a", "https://team.example/sites/a"},
        {"https://team.example/sites/team", "Team", "https://intranet/sites/a?b=1", "https://team.example/sites/a?b=1"},
        {"https://team.example/sites/team", "Team_r", "https://intranet/sites/a", "https://intranet/sites/a"},
        {"https://team.example/sites/team/", "Team", std::nullopt, "https://team.example/sites/team"},
    };
    for (const Case& test : cases) {
        const auto web = webAt(QString::fromLatin1(test.site), QString::fromLatin1(test.title),
                               test.web ? std::optional(QString::fromLatin1(*test.web)) : std::nullopt);
        EXPECT_EQ(serviceUrl(*web), QString::fromLatin1(test.expected)) << test.web.value_or("(none)");
    }
}

TEST(SoapEnvelopeTest, TheEnvelopePutsTheParametersIntoTheOperationsNamespace)
{
    // The value holds an ampersand and angle brackets on purpose: pasted in unescaped, it would
    // make the envelope unparsable or change its structure.
    const SoapCall call{.service = QStringLiteral("Lists"),
                        .operation = QStringLiteral("GetList"),
                        .parameters = soapParameter(QStringLiteral("listName"), QStringLiteral("A & <B>"))};
    EXPECT_EQ(soapAction(call), QByteArray("http://schemas.microsoft.com/sharepoint/soap/GetList"));
    // No web address is given, so the placeholder's site address is the base for the service path.
    EXPECT_EQ(requestUrl(*webAt(QStringLiteral("http://h/sites/t"), {}, {}), call),
              QStringLiteral("http://h/sites/t/_vti_bin/Lists.asmx"));

    const QByteArray envelope = soapEnvelope(call);
    EXPECT_FALSE(envelope.startsWith("<?xml"));
    const auto parsed = XmlDocument::parse(envelope);
    ASSERT_TRUE(parsed);
    // Both steps look up namespace and local name together, so an operation element outside the
    // SharePoint namespace would not be found.
    const XmlElement operation = parsed->root().child(soapns::envelope, "Body").child(soapns::sharePoint, "GetList");
    ASSERT_TRUE(operation);
    EXPECT_EQ(operation.child(soapns::sharePoint, "listName").text(), QStringLiteral("A & <B>"));
}

TEST(SoapEnvelopeTest, OnlyAnEnvelopeWithTheOperationsResponseIsAnAnswer)
{
    const SoapCall call{.service = QStringLiteral("Webs"), .operation = QStringLiteral("GetWeb")};
    // False stands for a reply that does not parse as well as for one without the response
    // element. The samples that are to be refused must therefore stay well-formed, or they would
    // no longer exercise the search for the element.
    const auto answer = [&](const char* xml) {
        const auto parsed = XmlDocument::parse(QByteArray(xml));
        return parsed && bool(responseElement(*parsed, call));
    };
    EXPECT_TRUE(
        answer("<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body>"
               "<GetWebResponse xmlns='http://schemas.microsoft.com/sharepoint/soap/'/></s:Body></s:Envelope>"));
    EXPECT_FALSE(answer("<html xmlns='http://www.w3.org/1999/xhtml'><body>Sign in</body></html>"));
    // The element name is right here and only the namespace differs; the next sample turns this
    // round, with the right namespace and another operation's response.
    EXPECT_FALSE(answer("<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body>"
                        "<GetWebResponse xmlns='urn:other'/></s:Body></s:Envelope>"));
    EXPECT_FALSE(answer("<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body>"
                        "<GetListResponse xmlns='http://schemas.microsoft.com/sharepoint/soap/'/></s:Body>"
                        "</s:Envelope>"));
}

} // namespace
} // namespace kelvane
