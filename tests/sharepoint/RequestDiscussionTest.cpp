/*
 * Checks the mail-style text of a discussion post and the parameters that carry it.
 * discussionMessage takes field values, an optional parent item and a message id, and yields
 * header lines, an empty line and a body. The tests split that text at its line breaks and decode
 * the encoded parts. discussionPostParameters then puts a finished message into the request as
 * base64.
 */
#include "SoapFixture.h"
#include "domain/enums/KelvaneListTemplateEnum.h"
#include "domain/util/Utilities.h"
#include "sharepoint/requests/DiscussionMessage.h"

namespace kelvane {
namespace {

using testing::Parameters;

class RequestDiscussion : public testing::SharePointFixture
{
protected:
    KelvaneListPtr board = list(KelvaneListTemplateEnum::ListTemplateDiscussionBoard, {u"Title"_qs, u"Body"_qs});
    // A fixed id makes the message predictable, so a test can compare it as one whole string.
    const QString id = u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_qs;

    // Checks the frame of each encoded word and joins the raw bytes before converting from UTF-8,
    // so a character split between two words would still decode.
    static QString decodeWords(const QString& header)
    {
        QByteArray bytes;
        for (const QString& word : header.split(u' ')) {
            EXPECT_TRUE(word.startsWith(u"=?UTF-8?B?") && word.endsWith(u"?=")) << word;
            // RFC 2047 allows an encoded word 75 characters, delimiters included.
            EXPECT_LE(word.size(), 75);
            // The opening frame takes 10 characters and the closing one 2, so a word of 20 leaves
            // 8 characters of base64.
            bytes += QByteArray::fromBase64(word.mid(10, word.size() - 12).toLatin1());
        }
        return QString::fromUtf8(bytes);
    }
};

TEST_F(RequestDiscussion, NewThreadInAscii)
{
    const QString message =
        discussionMessage({{u"ows_Title"_qs, u"Lunch"_qs}, {u"ows_Body"_qs, u"At noon?"_qs}}, nullptr, id);
    EXPECT_EQ(message,
              u"Message-ID: "_qs + id
                  + u"\nSubject: Lunch\nMime-Version: 1.0\nContent-type: text/plain; charset=us-ascii\n\n"
                    u"At noon?\n"_qs);
}

TEST_F(RequestDiscussion, ReplyCarriesTheParentsThreadAndTitle)
{
    // The stored index is hexadecimal text: 0x01C2 stands for the bytes 01 and C2, which the
    // header shows as AcI=. The parent's title replaces the one given with the reply.
    auto parent = item(board, {{u"ows_Title"_qs, u"Lunch"_qs}, {u"ows_ThreadIndex"_qs, u"0x01C2"_qs}});
    const QString message =
        discussionMessage({{u"ows_Title"_qs, u"ignored"_qs}, {u"ows_Body"_qs, u"Yes"_qs}}, parent.get(), id);
    const QStringList lines = message.split(u'\n');
    EXPECT_EQ(lines.value(1), u"Thread-Index: "_qs + QString::fromLatin1(QByteArray("\x01\xC2", 2).toBase64()));
    EXPECT_EQ(lines.value(2), u"Subject: Lunch"_qs);

    // The replay of an offline reply knows only the parent's folder.
    auto folderOnly = item(board, {{u"ows_FileRef"_qs, u"1;#Lists/B/Lunch"_qs}});
    const QString without = discussionMessage({{u"ows_Body"_qs, u"Yes"_qs}}, folderOnly.get(), id);
    EXPECT_FALSE(without.contains(u"Thread-Index"));
    // One digit is only half a byte and ZZ is no hexadecimal, so both give no header at all.
    EXPECT_EQ(threadIndexHeader(u"0x1"_qs), std::nullopt);
    EXPECT_EQ(threadIndexHeader(u"0xZZ"_qs), std::nullopt);
}

TEST_F(RequestDiscussion, TextOutsideAsciiAndLineBreaksStayInsideTheirPart)
{
    // The line break followed by a header-like text must not start a new header. The 40 trailing
    // letters take 80 bytes in UTF-8, while one encoded word holds at most 45, so the subject
    // needs several words.
    const QString subject = u"Caf\u00e9 \U0001F600\r\nBcc: everyone@example.com "_qs + QString(40, u'\u00fc');
    const QString body = u"Gr\u00fc\u00dfe\nzweite Zeile"_qs;
    const QString message = discussionMessage({{u"ows_Title"_qs, subject}, {u"ows_Body"_qs, body}}, nullptr, id);

    // The first empty line ends the headers. A raw line break in the subject would raise the count
    // above five.
    const qsizetype split = message.indexOf(u"\n\n");
    const QStringList headers = message.left(split).split(u'\n');
    EXPECT_EQ(headers.size(), 5) << message;
    EXPECT_FALSE(message.left(split).contains(u"Bcc:"));
    EXPECT_TRUE(headers.value(1).startsWith(u"Subject: "));
    EXPECT_EQ(decodeWords(headers.value(1).mid(9)), subject);
    EXPECT_EQ(headers.value(3), u"Content-type: text/plain; charset=utf-8"_qs);
    EXPECT_EQ(headers.value(4), u"Content-Transfer-Encoding: base64"_qs);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(message.mid(split + 2).toLatin1())), body);
    for (const QChar c : message)
        EXPECT_LT(c.unicode(), 0x80);
}

TEST_F(RequestDiscussion, MessageTravelsInBase64)
{
    const Parameters parsed(discussionPostParameters(*board, u"Subject: \u00e9\n"_qs));
    EXPECT_EQ(parsed.names(), QStringList({u"listName"_qs, u"message"_qs}));
    const XmlElement message = parsed.at(u"message"_qs);
    EXPECT_EQ(message.attribute("type"), u"xsd:base64Binary"_qs);
    EXPECT_EQ(Utilities::decodeBase64(message.text()), u"Subject: \u00e9\n"_qs);
}

} // namespace
} // namespace kelvane
