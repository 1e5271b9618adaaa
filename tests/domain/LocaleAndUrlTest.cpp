#include "domain/util/SharePointUtils.h"
#include "domain/util/URLUtil.h"
#include "support/Printers.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelvane {
namespace {

TEST(URLUtil, CutsTheHostFromThePath)
{
    struct Case
    {
        QString url;
        QString host;
        QString path;
    };
    const Case cases[] = {
        {"https://portal.example.com:8443/sites/team/_vti_bin/Lists.asmx?x=1", "portal.example.com:8443",
         "/sites/team/_vti_bin/Lists.asmx?x=1"},
        {"http://host", "host", ""},
        {"http://host/", "host", "/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(URLUtil::getServerNameWithPort(c.url), c.host);
        EXPECT_EQ(URLUtil::getPath(c.url), c.path);
    }

    // A web on another host moves onto the site's scheme and host with its path.
    EXPECT_EQ("https://site.example.com" + URLUtil::getPath("http://internal:81/sites/x/sub"),
              "https://site.example.com/sites/x/sub");
}

TEST(SharePointUtils, NamesTheLocalesOfTheShippedTable)
{
    const TestScope scope;
    const SharePointUtils& utils = SharePointUtils::getInstance();
    EXPECT_EQ(&utils, &SharePointUtils::getInstance());

    struct Case
    {
        std::optional<QString> id;
        QString locale;
    };
    const Case cases[] = {
        {"1033", "en_US"}, {"16393", "en_IN"}, {"6153", "en_IE"},  {"8201", "en_JM"},       {"2052", "zh_CN"},
        {"1036", "fr_FR"}, {"1031", " de_DE"}, {"1046", "pt_BR"},  {"3082", "es_ES"},       {"1078", "af"},
        {"9999", "en_US"}, {"", "en_US"},      {"1033 ", "en_US"}, {std::nullopt, "en_US"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utils.getShortLocale(c.id), c.locale) << c.id.value_or("(absent)");
}

} // namespace
} // namespace kelvane
