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
    EXPECT_EQ(root.child("urn:one", "b").text(), "x<y>");
    EXPECT_EQ(root.child("urn:two", "b").text(), "default");
    EXPECT_EQ(root.children("urn:three", "b").size(), 1);
    EXPECT_EQ(root.child("", "b").innerXml(), R"(<c k="&lt;">none</c>)");
    EXPECT_FALSE(root.child("", "c"));
    EXPECT_EQ(root.child("urn:four", "b").child("", "c").attribute("k"), std::nullopt);
}

TEST(Xml, ReadsRowsThatAreNotQuiteXml)
{
    const auto document = XmlDocument::parse(R"(<row xmlns:z="urn:z" A="a&#1;b" B="1" B="2" z:C=""/>)");
    ASSERT_TRUE(document);

    EXPECT_EQ(document->root().attributes(), (QVariantMap{{"A", "a\001b"}, {"B", "1"}, {"C", ""}}));
    EXPECT_EQ(document->root().attribute("B"), "1");
    EXPECT_EQ(document->root().attribute("z"), std::nullopt);
}

TEST(Xml, RefusesWhatIsNoDocumentAndExpandsNoEntities)
{
    for (const char* text : {"", "401 UNAUTHORIZED", "<a><b></a>", "<a><b/>"})
        EXPECT_FALSE(XmlDocument::parse(text)) << text;

    const auto document = XmlDocument::parse(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a>&e;</a>)");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->root().text(), "&e;");
}

} // namespace
} // namespace kelvane
