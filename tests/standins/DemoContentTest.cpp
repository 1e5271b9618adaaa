/*
 * Checks the demo site's content in two ways. The PNG test takes generated bytes apart directly
 * and needs no server. The fixture tests ask a running server for files over HTTP and for lists
 * over SOAP, then compare the answers with known text, sizes and counts.
 */
#include "StandinFixture.h"
#include "demo/DemoFiles.h"
#include "demo/DemoSite.h"

#include <QUrl>
#include <QtEndian>

namespace kelvane::standin {
namespace {

class DemoContentTest : public StandinFixture
{
protected:
    void SetUp() override { startServer(); }
};

// A plain TEST, so the fixture's SetUp does not run and no server is started for it.
TEST(DemoFilesTest, PicturesAreRealPngImages)
{
    const QByteArray png = demo::DemoFiles::png(5, 3, 0xff0000, 0x0000ff);
    ASSERT_TRUE(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    EXPECT_EQ(png.mid(12, 4), "IHDR");
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + 16), 5u);
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + 20), 3u);
    // A PNG chunk is a four-byte length, the type, then the data. The length is therefore read
    // four bytes before "IDAT" and the data starts four bytes after it. Just the first such chunk
    // is unpacked, so the picture must fit in one.
    const qsizetype data = png.indexOf("IDAT");
    const quint32 length = qFromBigEndian<quint32>(png.constData() + data - 4);
    // qUncompress wants the length in front of the zlib stream.
    QByteArray sized(4, '\0');
    // Each row is one filter byte and three bytes per pixel: 3 * (1 + 5 * 3) = 48 bytes for this 5
    // by 3 picture.
    qToBigEndian(quint32(3 * (1 + 5 * 3)), sized.data());
    const QByteArray pixels = qUncompress(sized + png.mid(data + 4, length));
    ASSERT_EQ(pixels.size(), 3 * (1 + 5 * 3));
    // Byte 0 is the filter byte of the first row, so the red value of the first pixel is at index
    // 1.
    EXPECT_EQ(uchar(pixels[1]), 0xff) << "the first pixel is red";
    EXPECT_TRUE(png.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
}

TEST_F(DemoContentTest, LibrariesServeTheirFiles)
{
    EXPECT_EQ(QByteArray::fromStdString(get(QStringLiteral("/sites/team/Shared Documents/Budget 2014.csv")).body),
              demo::DemoFiles::budgetCsv());
    const Reply picture = get(QStringLiteral("/sites/team/Team Pictures/Summer Party/Barbecue Évening.png"));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.header("Content-Type"), u"image/png");
    EXPECT_EQ(get(QStringLiteral("/sites/team/moscow/Отчёты/Итоги года.txt")).body, "Год был хорошим.\n");
}

// The request target as it is sent: an escape belongs to the name, a raw "#" or "?" ends the path.
TEST_F(DemoContentTest, NamesAreReadFromTheirEscapesAndARawHashEndsThePath)
{
    httplib::Client http = client();
    http.set_basic_auth("anna", "Kelvane-Demo-1");
    // The targets below are already escaped by hand; the client must send them unchanged, or the
    // raw "#" and "?" cases would test something else.
    http.set_url_encode(false);
    const std::string library = "/sites/team/Shared%20Documents/";
    const QByteArray cyrillic = QUrl::toPercentEncoding(demo::longCyrillicName());
    const std::pair<std::string, int> cases[] = {
        {library + "Notes%20%232.txt", 200},
        {library + "Notes%20%232.txt?web=1", 200},
        {library + "100%25%20R%26D%20%2B%20Q%26A%3B%20Anna%27s%20~draft.txt", 200},
        {library + "100%25%20R%26D%20%2B%20Q%26A%3B%20Anna's%20%7Edraft.txt", 200},
        {library + cyrillic.toStdString(), 200},
        {library + "Notes%20#2.txt", 404},
        {library + "Notes%20?2.txt", 404},
        {library + "100%20R%26D%20%2B%20Q%26A%3B%20Anna's%20~draft.txt", 404},
    };
    for (const auto& [target, status] : cases) {
        SCOPED_TRACE(target);
        const auto answer = http.Get(target.c_str());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
    }
    EXPECT_EQ(http.Get((library + "Notes%20%232.txt").c_str())->body, "Second notes: the hash is part of the name.\n");
    EXPECT_EQ(QString::fromStdString(http.Get((library + cyrillic.toStdString()).c_str())->body),
              u"Отчёт о проделанной работе.\n");
}

TEST_F(DemoContentTest, TheGeneratedListHasItsSize)
{
    const Reply reply = soap(QStringLiteral("Lists"), QStringLiteral("GetListItems"),
                             QStringLiteral("<listName>Generated Items</listName><rowLimit>1000</rowLimit>"));
    // The 120 rows fit under the limit of 1000, so one page holds them and no position for a next
    // page is given.
    EXPECT_EQ(reply.all("row").size(), 120u);
    EXPECT_EQ(attribute(reply.first("data"), "ListItemCollectionPositionNext"), QString());
}

TEST_F(DemoContentTest, EveryKindOfListAnswersItsItems)
{
    const Reply collection = soap(QStringLiteral("Lists"), QStringLiteral("GetListCollection"), {});
    QList<int> templates;
    for (pugi::xml_node list : collection.all("List")) {
        templates << attribute(list, "ServerTemplate").toInt();
        const Reply items = soap(QStringLiteral("Lists"), QStringLiteral("GetListItems"),
                                 QStringLiteral("<listName>%1</listName>").arg(attribute(list, "ID")));
        EXPECT_EQ(items.status, 200) << attribute(list, "Title");
        EXPECT_FALSE(items.all("row").empty()) << attribute(list, "Title");
    }
    // The order of the lists and repeated templates do not matter; a kind fails if no list in the
    // collection has it.
    for (int kind : {100, 101, 103, 104, 105, 106, 107, 108, 109, 119, 301, 302, 303, 600})
        EXPECT_TRUE(templates.contains(kind)) << kind;
}

} // namespace
} // namespace kelvane::standin
