/*
 * Feeds small documents to the XML reader and checks what its elements answer: lookups by
 * namespace and local name, text, attributes and written markup. The tests parse a literal, assert
 * that a document came back and then query from its root. One test goes below that level and fills
 * the namespace table by hand, from bare addresses. The hard cases are prefixes rebound midway,
 * other encodings, input that is not well-formed and extreme nesting.
 */
#include "base/xml/NodeNamespaces.h"
#include "base/xml/XmlDocument.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(Xml, MatchesByNamespaceAndNeverByPrefix)
{
    const auto document = XmlDocument::parse(R"(<p:a xmlns:p="urn:one" xmlns="urn:two">
        <b>default</b><p:b xmlns:p="urn:three">rebound</p:b><q:b xmlns:q='urn:one'>x<![CDATA[<y>]]></q:b>
        <b xmlns=""><c k="&lt;">none</c></b></p:a>)");
    ASSERT_TRUE(document);
    const XmlElement root = document->root();

    EXPECT_TRUE(root.is("urn:one", "a"));
    // The prefix q matches because it is bound to urn:one; p:b is passed over, as p means
    // urn:three there. The text joins the plain x and the CDATA section.
    EXPECT_EQ(root.child("urn:one", "b").text(), "x<y>");
    EXPECT_EQ(root.child("urn:two", "b").text(), "default");
    EXPECT_EQ(root.children("urn:three", "b").size(), 1);
    EXPECT_EQ(root.child("", "b").innerXml(), R"(<c k="&lt;">none</c>)");
    EXPECT_FALSE(root.child("", "c"));
    // A miss gives an empty element that can itself be queried, so a chain of lookups needs no
    // check between its steps.
    EXPECT_EQ(root.child("urn:four", "b").child("", "c").attribute("k"), std::nullopt);
}

TEST(Xml, FindsTheOutermostOfANameWithoutSearchingInsideThem)
{
    const auto document =
        XmlDocument::parse(R"(<r xmlns="urn:x" xmlns:o="urn:o"><s><b n="1"><b n="in"/></b></s>)"
                           R"(<o:b n="other"><b n="2"/></o:b><t><u><b n="3"><s><b/></s></b></u></t></r>)");
    ASSERT_TRUE(document);
    const XmlElement root = document->root();
    QStringList names;
    // The search goes through s, o:b, t and u but stops at each match: it finds 1, skips the one
    // inside it, finds 2 inside the other namespace's b, then 3. descendants also counts the two
    // nested ones, hence 5.
    for (const XmlElement& found : root.outermost("urn:x", "b"))
        names << found.attribute("n").value_or(QString());
    EXPECT_EQ(names, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(root.descendants("urn:x", "b").size(), 5);
}

/// The table of namespaces takes the elements in the order of the document, in runs of rising addresses as the
/// parser's blocks of memory give them, the blocks themselves anywhere.
TEST(NodeNamespaces, FindsEachElementWhereverTheParsersBlocksLie)
{
    alignas(8) static const char memory[1000] = {};
    const auto at = [](int offset) { return reinterpret_cast<const pugi::xml_node_struct*>(memory + offset); };
    const std::vector<std::vector<std::pair<int, std::string_view>>> orders{
        // Three blocks, the later ones below the first.
        {{600, "a"}, {640, "b"}, {680, "c"}, {0, "d"}, {40, "e"}, {300, "f"}, {340, "g"}},
        // A run that rises from one block into a higher one, and a block made later between them.
        {{0, "a"}, {40, "b"}, {800, "c"}, {840, "d"}, {400, "e"}, {440, "f"}, {880, "g"}},
    };
    for (const auto& order : orders) {
        NodeNamespaces namespaces;
        for (const auto& [offset, uri] : order)
            namespaces.set(at(offset), uri);
        namespaces.seal();
        for (const auto& [offset, uri] : order) {
            EXPECT_EQ(namespaces.of(at(offset)), uri) << offset;
            // An address that was never set must not borrow the namespace of its nearest lower
            // neighbour: 608 lies between 600 and 640 and yields an empty text.
            EXPECT_EQ(namespaces.of(at(offset + 8)), "") << offset + 8;
        }
        EXPECT_EQ(namespaces.of(at(960)), "");
    }
    EXPECT_EQ(NodeNamespaces().of(at(0)), "");
}

/// Rows of one set: the second declares its own prefix last, after a value that reads like a declaration, and the
/// third first.
QByteArray rowsDeclaringPrefixes()
{
    return R"(<s:set xmlns:s="urn:s" xmlns:z="urn:z"><z:row a="xmlns:z" b="1"/><z:row c="2" d="3" xmlns:z="urn:own"/>)"
           R"(<z:row xmlns:z="urn:first" e="4"/><z:row f="xmlns"/>xmlns<z:row/></s:set>)";
}

TEST(Xml, FindsEachDeclarationWhereverItStandsInAnyEncoding)
{
    QByteArray latin1 = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + rowsDeclaringPrefixes();
    latin1.replace("b=\"1\"", "b=\"\xe9\"");
    const QString text = QString::fromLatin1(rowsDeclaringPrefixes());
    // The size counts UTF-16 units, hence the factor for bytes; the units go out in the host's
    // byte order, which the mark ff fe names on a little-endian machine.
    const QByteArray utf16 = QByteArray("\xff\xfe", 2)
        + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    for (const QByteArray& bytes : {rowsDeclaringPrefixes(), latin1, utf16}) {
        const auto document = XmlDocument::parse(bytes);
        ASSERT_TRUE(document);
        QList<std::string_view> namespaces;
        for (const XmlElement& row : document->root().children())
            namespaces.append(row.namespaceUri());
        // A redeclared prefix holds for its own row: after urn:own and urn:first the fourth row is
        // back at the set's urn:z.
        EXPECT_EQ(namespaces, (QList<std::string_view>{"urn:z", "urn:own", "urn:first", "urn:z", "urn:z"}));
        EXPECT_EQ(document->root().children("urn:z", "row").size(), 3);
        EXPECT_EQ(document->root().child("urn:own", "row").attributes(), (QVariantMap{{"c", "2"}, {"d", "3"}}));
    }
}

TEST(Xml, ReadsRowsThatAreNotQuiteXml)
{
    // Neither the character reference to 1 nor the repeated B is allowed in XML 1.0, yet both are
    // read: the first B wins, prefixes fall away from attribute names, and declarations do not
    // count as attributes.
    const auto document = XmlDocument::parse(R"(<row xmlns:z="urn:z" A="a&#1;b" B="1" B="2" z:C=""/>)");
    ASSERT_TRUE(document);

    EXPECT_EQ(document->root().attributes(), (QVariantMap{{"A", "a\001b"}, {"B", "1"}, {"C", ""}}));
    EXPECT_EQ(document->root().attribute("B"), "1");
    EXPECT_EQ(document->root().attribute("z"), std::nullopt);
}

TEST(Xml, ReadsEachRowOfASetByItsOwnNames)
{
    // Rows that repeat the names of the row before, change one, add one, drop some, or repeat a name.
    const auto document = XmlDocument::parse(R"(<set xmlns:z="urn:z">
        <row A="1" B="2"/><row A="3" B="4"/><row A="5" C="6"/><row A="7" C="8" B="9"/><row A="10"/>
        <row z:B="11" B="12" xmlns:y="urn:y"/><row z:B="13" B="14" xmlns:y="urn:y"/><row/><row B="15" A="16"/></set>)");
    ASSERT_TRUE(document);
    // z:B and B both come down to B, and the first wins, so the sixth row reads 11 and not 12. The
    // empty row must take nothing over from the one before it.
    const QList<QVariantMap> expected{
        {{"A", "1"}, {"B", "2"}},
        {{"A", "3"}, {"B", "4"}},
        {{"A", "5"}, {"C", "6"}},
        {{"A", "7"}, {"B", "9"}, {"C", "8"}},
        {{"A", "10"}},
        {{"B", "11"}},
        {{"B", "13"}},
        {},
        {{"A", "16"}, {"B", "15"}},
    };
    QList<QVariantMap> read;
    for (const XmlElement& row : document->root().children())
        read.append(row.attributes());
    EXPECT_EQ(read, expected);
}

TEST(Xml, RefusesWhatIsNoDocumentAndExpandsNoEntities)
{
    for (const char* text : {"", "401 UNAUTHORIZED", "<a><b></a>", "<a><b/>"})
        EXPECT_FALSE(XmlDocument::parse(text)) << text;

    const auto document = XmlDocument::parse(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a>&e;</a>)");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->root().text(), "&e;");
}

/// An element nested `depth` times in itself, the innermost holding a `b` of the outer element's namespace.
QByteArray nested(int depth)
{
    QByteArray xml = "<p:a xmlns:p=\"urn:one\" xmlns=\"urn:two\">";
    // Odd levels take the default namespace and even ones p, below an outer p:a at level 0. For
    // depth 3 this gives p:a, a, p:a, p:b; closing runs the levels backwards.
    for (int level = 1; level < depth; ++level)
        xml += level % 2 ? "<a>" : "<p:a>";
    xml += "<p:b k=\"v\"/>";
    for (int level = depth - 1; level >= 1; --level)
        xml += level % 2 ? "</a>" : "</p:a>";
    return xml + "</p:a>";
}

TEST(Xml, WalksWritesAndFreesAnyDepthOfNesting)
{
    // Deep enough that code calling itself once per level would be likely to exhaust the call
    // stack.
    constexpr int depth = 200'000;
    std::optional<XmlDocument> document = XmlDocument::parseInPlace(nested(depth));
    ASSERT_TRUE(document);
    const XmlElement root = document->root();

    const QList<XmlElement> inner = root.descendants("urn:one", "b");
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner.first().attribute("k"), "v");
    EXPECT_EQ(inner.first().namespaceUri(), "urn:one");
    // Levels 1 to 199,999 hold 100,000 odd and 99,999 even ones; the root is not its own
    // descendant.
    EXPECT_EQ(root.descendants("urn:two", "a").size(), depth / 2);
    EXPECT_EQ(root.descendants("urn:one", "a").size(), depth / 2 - 1);
    EXPECT_EQ(root.descendants("urn:two", "a", 3).size(), 3);
    EXPECT_TRUE(root.descendants("urn:three", "a").isEmpty());
    EXPECT_EQ(root.outermost("urn:two", "a").size(), 1);
    ASSERT_EQ(root.outermost("urn:one", "b").size(), 1);
    EXPECT_EQ(root.outermost("urn:one", "b").first().attribute("k"), "v");

    const QString written = root.innerXml();
    EXPECT_TRUE(written.startsWith(u"<a><p:a><a>")) << written.left(40).toStdString();
    EXPECT_TRUE(written.contains(u"<p:b k=\"v\" />") || written.contains(u"<p:b k=\"v\"/>"));
    document.reset();
}

TEST(Xml, ParsesInPlaceAsItParsesACopy)
{
    const QByteArray text = R"(<p:a xmlns:p="urn:one"><p:b x='1'>t&amp;u</p:b><c xmlns="urn:two"/></p:a>)";
    // Copying a QByteArray shares its buffer, so parsing in place meets bytes with a second holder
    // here.
    const QByteArray shared = text;
    const auto inPlace = XmlDocument::parseInPlace(shared);
    ASSERT_TRUE(inPlace);
    EXPECT_EQ(shared, text) << "bytes that another holds are not written into";
    EXPECT_EQ(inPlace->root().child("urn:one", "b").text(), "t&u");
    EXPECT_EQ(inPlace->root().child("urn:one", "b").attribute("x"), "1");
    EXPECT_TRUE(inPlace->root().child("urn:two", "c"));
    EXPECT_FALSE(XmlDocument::parseInPlace("<a><b></a>"));
}

} // namespace
} // namespace kelvane
