/*
 * Checks the text, path, encoding and file helpers of Utilities, largely as tables of inputs and
 * expected results. The text checks call static functions directly, while the file checks share a
 * fixture that writes and reads real files under a TestScope's paths. Many cases set an absent
 * value, std::nullopt, beside an empty one, because several helpers answer the two differently. In
 * the tables a trace with the input tells which row failed.
 */
#include "domain/util/Utilities.h"

#include "base/errors/ErrorBase.h"
#include "base/xml/XmlDocument.h"
#include "support/Printers.h"
#include "support/TestScope.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <optional>

namespace kelvane {
namespace {

using Text = std::optional<QString>;

TEST(Utilities, TrimsAndCollapsesWhiteSpace)
{
    EXPECT_EQ(Utilities::trim(std::nullopt), std::nullopt);
    EXPECT_EQ(Utilities::trim(QString(" \t inner text \r\n")), "inner text");
    // A line break between the words makes trim return the text as it came, outer blanks included;
    // breaks at the ends alone are removed.
    EXPECT_EQ(Utilities::trim(QString("  two\nlines ")), "  two\nlines ");
    EXPECT_EQ(Utilities::trim(QString("\n\n")), "");

    EXPECT_EQ(Utilities::collapseWhiteSpaces(std::nullopt), std::nullopt);
    // Each run of white space becomes one blank, also at the ends, which are not trimmed.
    EXPECT_EQ(Utilities::collapseWhiteSpaces(QString(" a\t\t b\r\n\nc ")), " a b c ");

    // Tags go, white space is collapsed and the ends are trimmed, but entities such as &amp; are
    // not decoded.
    EXPECT_EQ(Utilities::removeHtmlTags(QString("<div class=\"x\">One<br/>\n  two &amp; <b>three</b></div>")),
              "One two &amp; three");
    // Everything from a "<" to the next ">" counts as one tag, so "< b and <i>" disappears as a
    // whole. Without a later ">" the text stays as it is.
    EXPECT_EQ(Utilities::removeHtmlTags(QString("a < b and <i>c")), "a c");
    EXPECT_EQ(Utilities::removeHtmlTags(QString("left <unclosed")), "left <unclosed");
    EXPECT_EQ(Utilities::removeHtmlTags(std::nullopt), std::nullopt);
}

TEST(Utilities, ComparesTextsAsTheServerWritesThem)
{
    EXPECT_TRUE(Utilities::isEmpty(std::nullopt));
    EXPECT_TRUE(Utilities::isEmpty(QString()));
    EXPECT_FALSE(Utilities::isEmpty(QString(" ")));

    EXPECT_TRUE(Utilities::stringStartsWith(QString("HTTPS://host"), QString("https:")));
    // An empty prefix does not match here, unlike with QString::startsWith, which accepts it.
    EXPECT_FALSE(Utilities::stringStartsWith(QString("abc"), QString()));
    EXPECT_FALSE(Utilities::stringStartsWith(std::nullopt, QString("a")));
    EXPECT_TRUE(Utilities::stringEndsWith(QString("Report.DOCX"), ".docx"));
    EXPECT_FALSE(Utilities::stringEndsWith(std::nullopt, ".docx"));

    // The spelling "True" counts as true; other cases of the word, "1", an empty and an absent
    // value do not.
    EXPECT_TRUE(Utilities::booleanValue(QString("True")));
    for (const Text& other : {Text("TRUE"), Text("true"), Text("1"), Text(), Text("")})
        EXPECT_FALSE(Utilities::booleanValue(other)) << other.value_or("(absent)");

    EXPECT_TRUE(Utilities::showOnBrowser(QString("<Div>rich</div>")));
    // The case of the closing tag matters: the same text ending in "</div>" is accepted above,
    // even with "<Div>" at its start.
    EXPECT_FALSE(Utilities::showOnBrowser(QString("<div>rich</DIV>")));
    EXPECT_FALSE(Utilities::showOnBrowser(QString("<di")));
    EXPECT_FALSE(Utilities::showOnBrowser(std::nullopt));
}

TEST(Utilities, ReadsLookupAndUserValues)
{
    // One input with the answers of three functions: text from lookUpText, id from lookUpValue and
    // user from getUserForField.
    struct Case
    {
        Text value;
        Text text;
        Text id;
        Text user;
    };
    // The value is cut at ";#": "5;#Alpha;#Beta" gives id 5 and text Alpha, and the rest is
    // dropped. Without ";#" the whole text is all three answers. For a user the part after the
    // first backslash counts, up to the next, so "a\b\c" gives "b". An empty value gives nothing
    // at all, but ";#" gives empty texts.
    const Case cases[] = {
        {"5;#Alpha;#Beta", "Alpha", "5", "Alpha"},
        {"5;#Alpha", "Alpha", "5", "Alpha"},
        {"plain", "plain", "plain", "plain"},
        {"3;#Editor", "Editor", "3", "Editor"},
        {"7;#CONTOSO\\jdoe", "CONTOSO\\jdoe", "7", "jdoe"},
        {"7;#a\\b\\c", "a\\b\\c", "7", "b"},
        {";#", "", "", ""},
        // Expanded by servers since 2013: the name up to the first ",#", and the login's backslash is not the name's.
        {"11;#john doe,#i:0#.f|membership|john.doe@example.com,#john.doe@example.com,#,#john doe",
         "john doe,#i:0#.f|membership|john.doe@example.com,#john.doe@example.com,#,#john doe", "11", "john doe"},
        {"12;#Anna Berg,#i:0#.w|team\\anna,#,#,#", "Anna Berg,#i:0#.w|team\\anna,#,#,#", "12", "Anna Berg"},
        {"13;#,#i:0#.w|team\\x,#,#,#", ",#i:0#.w|team\\x,#,#,#", "13", ""},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)").toStdString());
        EXPECT_EQ(Utilities::lookUpText(c.value), c.text);
        EXPECT_EQ(Utilities::lookUpValue(c.value), c.id);
        EXPECT_EQ(Utilities::getUserForField(c.value), c.user);
    }
}

TEST(Utilities, CutsAUrlValueOnceSoThatTheDescriptionKeepsItsCommas)
{
    struct Case
    {
        QString value;
        QString url;
        Text description;
    };
    const Case cases[] = {
        {"http://host/x, Description", "http://host/x", "Description"},
        {"http://host/x, Paris, London, Rome", "http://host/x", "Paris, London, Rome"},
        {"http://host/x,Tight,comma", "http://host/x", "Tight,comma"},
        {"http://host/x,a, b", "http://host/x,a", "b"},
        {"http://host/x, ", "http://host/x", ""},
        {"http://host/x", "http://host/x", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const Utilities::UrlValue split = Utilities::splitUrlValue(c.value);
        EXPECT_EQ(split.url, c.url);
        EXPECT_EQ(split.description, c.description);
        // formatUrl shows the description, even an empty one, and falls back to the whole value
        // when the description is absent.
        EXPECT_EQ(Utilities::formatUrl(c.value), c.description.value_or(c.value));
    }
    EXPECT_EQ(Utilities::formatUrl(std::nullopt), "");
}

TEST(Utilities, MakesDictionariesFromAttributes)
{
    const auto document = XmlDocument::parse(R"(<z:row xmlns:z="#RowsetSchema" ows_ID="1" z:ows_Title="T"/>)");
    ASSERT_TRUE(document);
    const QVariantMap map = Utilities::toDictionary(document->root());
    // The key loses its namespace prefix, z:ows_Title becoming ows_Title, and the xmlns
    // declaration makes no entry.
    EXPECT_EQ(map, (QVariantMap{{"ows_ID", "1"}, {"ows_Title", "T"}}));

    QVariantMap copy = Utilities::cloneDictionary(map);
    copy.insert("ows_ID", "2");
    EXPECT_EQ(map.value("ows_ID"), "1");
}

TEST(Utilities, CutsAndJoinsPaths)
{
    EXPECT_EQ(Utilities::getLastPathComponent(QString("a/b/c.txt")), "c.txt");
    // A slash at the end belongs to the last component, so this function and
    // deleteLastPathComponent split "a/b/" into "a/" and "b/".
    EXPECT_EQ(Utilities::getLastPathComponent(QString("a/b/")), "b/");
    EXPECT_EQ(Utilities::getLastPathComponent(QString("c.txt")), "c.txt");
    EXPECT_EQ(Utilities::getLastPathComponent(QString("/")), "/");
    EXPECT_EQ(Utilities::getLastPathComponent(QString()), std::nullopt);

    EXPECT_EQ(Utilities::deleteLastPathComponent(QString("a/b/c.txt")), "a/b/");
    EXPECT_EQ(Utilities::deleteLastPathComponent(QString("a/b/")), "a/");
    // The last component's text also stands at the front, so it has to be cut by position and not
    // by searching for the text.
    EXPECT_EQ(Utilities::deleteLastPathComponent(QString("x/a/x")), "x/a/");
    EXPECT_EQ(Utilities::deleteLastPathComponent(QString("c.txt")), "");
    EXPECT_EQ(Utilities::deleteLastPathComponent(QString("/")), "");
    EXPECT_EQ(Utilities::deleteLastPathComponent(std::nullopt), "");

    // The join has exactly one slash, whether both sides bring one or neither does; an empty or
    // absent component adds none.
    EXPECT_EQ(Utilities::appendPathComponent("a/", QString("/b")), "a/b");
    EXPECT_EQ(Utilities::appendPathComponent("a", QString("b")), "a/b");
    EXPECT_EQ(Utilities::appendPathComponent("a", QString()), "a");
    EXPECT_EQ(Utilities::appendPathComponent("a", std::nullopt), "a");

    EXPECT_EQ(Utilities::getPathExtension("archive.tar.gz"), "gz");
    EXPECT_EQ(Utilities::deletePathExtension("archive.tar.gz"), "archive.tar");
    EXPECT_EQ(Utilities::getPathExtension("README"), "");
    EXPECT_EQ(Utilities::deletePathExtension("README"), "README");

    EXPECT_EQ(Utilities::getHostFromUrl("https://host:8443/sites/x"), "host:8443");
}

TEST(Utilities, KeepsServerValuesInsideTheirFolder)
{
    struct Case
    {
        Text value;
        QString component;
    };
    // Dots are escaped when they are the whole value, "." or "..", since "..%2F..%2Fetc" is a
    // plain name once its slashes are escaped. A percent sign becomes "%25", which leaves the lone
    // "%" free to stand for an empty or absent value.
    const Case cases[] = {
        {"{5D3F0A1B-93C2-4C8E-A0B1-2F6D7E8C9A10}", "{5D3F0A1B-93C2-4C8E-A0B1-2F6D7E8C9A10}"},
        {"3", "3"},
        {"Shared Documents", "Shared Documents"},
        {"Über…", "Über…"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"...", "..."},
        {"", "%"},
        {std::nullopt, "%"},
        {"/", "%2F"},
        {"../../etc", "..%2F..%2Fetc"},
        {"..\\x", "..%5Cx"},
        {QString::fromLatin1("a\0b\x1f\x7f", 5), "a%00b%1F%7F"},
        {"100%", "100%25"},
    };
    const QString root = "/data";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)").toStdString());
        const QString component = Utilities::safePathComponent(c.value);
        EXPECT_EQ(component, c.component);
        // cleanPath resolves dot parts, so a component that climbs would change the parent: a raw
        // ".." under /data would end at "/". An empty component would fail too, as /data itself
        // has the parent "/".
        const QString cleaned = QDir::cleanPath(Utilities::appendPathComponent(root, component));
        EXPECT_EQ(QFileInfo(cleaned).path(), root);
    }
    // Values that differ stay apart, also when one looks like the escaped form of another.
    EXPECT_NE(Utilities::safePathComponent(QString("%2F")), Utilities::safePathComponent(QString("/")));
    // The first gives "%25", the second "%".
    EXPECT_NE(Utilities::safePathComponent(QString("%")), Utilities::safePathComponent(QString()));
}

TEST(Utilities, EncodesBase64InLinesAndDecodesItBack)
{
    // Text is encoded as its UTF-8 bytes: "Grüße" has seven, which makes twelve characters with
    // padding.
    EXPECT_EQ(Utilities::encodeBase64(QString("Grüße")), "R3LDvMOfZQ==");
    // The length is given because the bytes include a zero, where a C string would end.
    EXPECT_EQ(Utilities::encodeBase64(QByteArray("\xff\x00\x10", 3)), "/wAQ");
    EXPECT_EQ(Utilities::encodeBase64(std::optional<QString>()), "");

    // Each é takes two bytes in UTF-8, so 400 bytes become 536 characters: seven lines of 76 and a
    // last one of 4.
    const QString long_(200, u'é');
    const QString encoded = Utilities::encodeBase64(long_);
    const QStringList lines = encoded.split('\n');
    // Stops here if nothing was wrapped, as the loop below would then check no line.
    ASSERT_GT(lines.size(), 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_LE(lines.back().size(), 76);

    for (const QString& text : {long_, QString(), QString("a"), QString("ab"), QString("line\nbreak ✓")})
        EXPECT_EQ(Utilities::decodeBase64(Utilities::encodeBase64(text)), text);
    EXPECT_EQ(Utilities::decodeBase64(QString("R3LD\r\nvMOf ZQ==")), "Grüße");
    // Characters outside the Base64 alphabet are skipped, and here nothing is left to decode.
    EXPECT_EQ(Utilities::decodeBase64(QString("!!€€")), "");
    EXPECT_EQ(Utilities::decodeBase64(std::nullopt), "");
}

TEST(Utilities, KnowsItsVersionAndTheReservedFields)
{
    EXPECT_THAT(Utilities::getAppVersion().toStdString(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));

    // Names are compared with their case: "contenttypeid" is not reserved although "ContentTypeId"
    // is.
    EXPECT_TRUE(Utilities::isReservedField("ContentTypeId"));
    EXPECT_TRUE(Utilities::isReservedField("owshiddenversion"));
    EXPECT_FALSE(Utilities::isReservedField("contenttypeid"));
    EXPECT_FALSE(Utilities::isReservedField("Title"));
    EXPECT_FALSE(Utilities::isReservedField(""));
}

class UtilitiesFiles : public testing::Test
{
protected:
    // Creates or overwrites the file and returns its full path. The QFile closes on return, so the
    // bytes are written out before a caller opens the path. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = scope.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    TestScope scope;
};

TEST_F(UtilitiesFiles, MakesTheDataFolders)
{
    const QString root = Utilities::getRootDataPath();
    EXPECT_EQ(root, scope.path("storage") + "/Data");
    EXPECT_TRUE(QFileInfo(root).isDir());
    EXPECT_EQ(Utilities::getLocalFilesPath(), root + "/LocalFiles/");

    // The second call is made for its effect: the folder must be created again after it was
    // removed, not just once per process.
    QDir(root).removeRecursively();
    Utilities::getRootDataPath();
    EXPECT_TRUE(QFileInfo(root).isDir());
}

TEST_F(UtilitiesFiles, CopiesOverTheDestination)
{
    // The size, 49,169 bytes, is three blocks of 16,384 and 17 more, so the copy has to handle a
    // partial block at the end.
    QByteArray big(16384 * 3 + 17, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes and would make all full blocks alike. Adding i / 251
    // shifts the pattern, so a block copied twice or out of order shows.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + i / 251);
    const QString source = write("source", big);
    // Longer than the source, so that a tail left behind by a missing truncation would be noticed.
    const QString destination = write("destination", QByteArray(200000, 'x'));

    Utilities::copyFile(source, destination);
    EXPECT_EQ(read(destination), big);

    const QString empty = write("empty", {});
    Utilities::copyFile(empty, destination);
    EXPECT_EQ(read(destination), QByteArray());

    Utilities::copyFile(source, scope.path("new"));
    EXPECT_EQ(read(scope.path("new")), big);

    // Onto itself: opening the destination must not empty the source.
    Utilities::copyFile(source, scope.path("./source"));
    EXPECT_EQ(read(source), big);
}

TEST_F(UtilitiesFiles, ReportsWhatStopsACopy)
{
    // Opening a file for writing empties it, so the copy must fail on the missing source before it
    // touches the destination.
    const QString destination = write("destination", "kept");
    EXPECT_THROW(Utilities::copyFile(scope.path("missing"), destination), ErrorBase);
    EXPECT_EQ(read(destination), "kept");

    EXPECT_THROW(Utilities::copyFile(destination, scope.path("no/such/folder/file")), ErrorBase);
}

TEST_F(UtilitiesFiles, ComparesFilesToTheLastByte)
{
    // Two blocks of 51,200 bytes and five more; the variants below differ at the very last byte
    // and at the first byte of the second block.
    QByteArray bytes(51200 * 2 + 5, 'a');
    const QString first = write("first", bytes);
    const QString same = write("same", bytes);
    bytes[bytes.size() - 1] = 'b';
    const QString lastByte = write("last", bytes);
    // Put back first, so that the next file differs from the original in one place only.
    bytes[bytes.size() - 1] = 'a';
    bytes[51200] = 'c';
    const QString blockStart = write("block", bytes);
    // Equal to the start of the first file, so only the length tells them apart.
    const QString shorter = write("shorter", bytes.left(10));

    EXPECT_TRUE(Utilities::compareFiles(first, same));
    EXPECT_FALSE(Utilities::compareFiles(first, lastByte));
    EXPECT_FALSE(Utilities::compareFiles(first, blockStart));
    EXPECT_FALSE(Utilities::compareFiles(first, shorter));
    EXPECT_FALSE(Utilities::compareFiles(first, scope.path("missing")));
    // A file that cannot be read equals nothing, not even the same missing path.
    EXPECT_FALSE(Utilities::compareFiles(scope.path("missing"), scope.path("missing")));
    EXPECT_TRUE(Utilities::compareFiles(write("e1", {}), write("e2", {})));
}

} // namespace
} // namespace kelvane
