/*
 * Pins down three helpers with tables of input and expected output: cutting an address into host
 * and path, percent-encoding paths, and turning locale ids into short locale names. The encoding
 * rows are used in both directions, so one row checks encoding, decoding, detection, the address
 * to send and the file name read back. Addresses may arrive raw or encoded, and both forms must
 * lead to the same result.
 */
#include "domain/util/PathEncoding.h"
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
    // The port stays with the host and the query with the path. An address that ends after the
    // host gives an empty path, while a lone slash is kept, so the two remain distinct.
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

TEST(PathEncoding, EncodesEverySegmentOnceAndReadsNamesBack)
{
    // U+0416 takes two bytes in UTF-8, D0 and 96, so 128 of these letters become 256 escapes, or
    // 768 characters.
    const QString cyrillic = QString(128, QChar(0x0416));
    struct Case
    {
        QString path;
        QString encoded;
    };
    // The percent sign in 100%41 belongs to the name and becomes %25, which gives 100%2541.
    // Decoding once then yields 100%41 again, and not 100A.
    const Case cases[] = {
        {"sites/x/My Docs/notes#2.txt", "sites/x/My%20Docs/notes%232.txt"},
        {"Lib/a?b.txt", "Lib/a%3Fb.txt"},
        {"Lib/100%41 & +;'~.txt", "Lib/100%2541%20%26%20%2B%3B%27~.txt"},
        {u"Lib/Résumé.txt"_qs, "Lib/R%C3%A9sum%C3%A9.txt"},
        {u"Lib/"_qs + cyrillic, u"Lib/"_qs + QString(u"%D0%96"_qs).repeated(128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(PathEncoding::encodePath(c.path), c.encoded);
        EXPECT_EQ(PathEncoding::decodePath(c.encoded), c.path);
        EXPECT_TRUE(PathEncoding::isEncoded(c.encoded));
        // In these rows the raw path differs from its encoded form, so false is expected. That
        // includes the path with the well-formed escape %41, which also holds raw spaces.
        EXPECT_EQ(PathEncoding::isEncoded(c.path), c.path == c.encoded);
        // An address that the server gave either way is sent the same way, and never encoded twice.
        EXPECT_EQ(PathEncoding::sendableAddress(u"http://h:81/"_qs + c.encoded), u"http://h:81/"_qs + c.encoded);
        EXPECT_EQ(PathEncoding::sendableAddress(u"http://h:81/"_qs + c.path), u"http://h:81/"_qs + c.encoded);
        // The name is what follows the last slash, so a?b.txt and notes#2.txt must come back
        // whole, not cut at a query or fragment mark.
        const QString name = c.path.mid(c.path.lastIndexOf(u'/') + 1);
        EXPECT_EQ(PathEncoding::nameOf(u"http://h/"_qs + c.encoded), name);
        EXPECT_EQ(PathEncoding::nameOf(u"http://h/"_qs + c.path), name);
    }
    // A percent sign needs two hex digits after it; one digit or other letters make the text raw.
    EXPECT_FALSE(PathEncoding::isEncoded("a%2"));
    EXPECT_FALSE(PathEncoding::isEncoded("a%zz"));
}

TEST(SharePointUtils, NamesTheLocalesOfTheShippedTable)
{
    const TestScope scope;
    const SharePointUtils& utils = SharePointUtils::getInstance();
    // Comparing addresses shows that both calls return the same object, not equal copies.
    EXPECT_EQ(&utils, &SharePointUtils::getInstance());

    struct Case
    {
        // An absent id and an empty one are separate inputs; both fall back to en_US, as does the
        // unknown 9999.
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
