/*
 * Checks that XmlWriter escapes values so that a parser returns them unchanged, and that it nests
 * and closes elements properly. Its calls chain on one writer: start opens an element inside the
 * current one, end closes the innermost, and toString gives the text.
 */
#include "SoapFixture.h"
#include "sharepoint/requests/XmlWriter.h"

namespace kelvane {
namespace {

using testing::Parameters;

// Whatever a person types comes back from the server's reader as typed, in content and in attributes.
TEST(RequestXml, ValuesReadBackAsTyped)
{
    // Each value can break in its own way: markup can end the element early, parsers normalize
    // carriage returns and whitespace in attributes, and XML 1.0 has no way to write the character
    // U+0001.
    const QStringList values{
        u"<b>Tom & \"Jerry\"</b> 'ok'"_qs, u"two\nlines\r\nand\ttab"_qs,   u"]]> </Field><Field Name=\"ID\">1"_qs,
        u"emoji \U0001F600 and \u00e9"_qs, u"control \u0001 character"_qs, QString(),
    };
    for (const QString& value : values) {
        const QString xml = XmlWriter().start(u"Field").attribute(u"Name", value).text(value).end().toString();
        const Parameters parsed(xml);
        const XmlElement field = parsed.at(u"Field"_qs);
        EXPECT_EQ(field.attribute("Name"), value) << xml;
        EXPECT_EQ(field.text(), value) << xml;
        // A second child would mean that the value with "</Field><Field" had become markup.
        EXPECT_EQ(parsed.root().children().size(), 1) << xml;
    }
}

TEST(RequestXml, WritesNestedElementsAndClosesWhatIsOpen)
{
    XmlWriter writer;
    // The elements d and a are still open when the text is taken, so toString has to close them.
    // The xml call inserts its argument as markup, without escaping.
    writer.start(u"a").start(u"b").end().element(u"c", u"x").start(u"d").xml(u"<e/>");
    EXPECT_EQ(writer.toString(), u"<a><b/><c>x</c><d><e/></d></a>"_qs);
}

} // namespace
} // namespace kelvane
