// The client side of the bridge against a fake host that answers whatever it is told to.

#include "BridgeFixture.h"
#include "FakeHost.h"
#include "shell/host/Android.h"
#include "shell/host/AndroidCommandErrorEnum.h"
#include "shell/host/BridgeFrames.h"
#include "support/Waiting.h"

#include <QFile>

namespace kelvane {
namespace {

class BridgeTest : public BridgeFixture
{
protected:
    // The port file and the reply must be ready before the bridge starts, because Init reads the
    // one and waits for the other. Each test therefore begins with the ping as request 0, and its
    // own commands follow from index 1.
    void SetUp() override
    {
        host.writePortFile();
        host.answer(FakeHost::ints({Android::PONG}));
        initBridge();
    }

    FakeHost host;
};

TEST_F(BridgeTest, PortFileIsReadOnceAndItsTextMayCarryBlanks)
{
    EXPECT_EQ(Android::port(), host.port());
    EXPECT_TRUE(Android::isSupported());
    EXPECT_FALSE(QFile::exists(Android::portFilePath())) << "consumed at start";
    ASSERT_EQ(host.requests().size(), 1u);
    EXPECT_EQ(host.requests().front(), FakeHost::ints({Android::PING}));

    // Blanks in front are skipped and reading stops at the first character that is no digit, so
    // "8080abc" gives 8080. 70000 lies above 65535, the highest port, and gives 0 just as a text
    // without digits does.
    const std::pair<QByteArray, quint16> cases[] = {
        {" \t 4711\r\n", 4711}, {"8080abc", 8080}, {"letters", 0}, {"", 0}, {"-5", 0}, {"70000", 0}, {"\n", 0},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(bridge::portFromText(text), port) << text.toStdString();
}

TEST_F(BridgeTest, APortFileWithoutANumberLeavesTheHostUnsupported)
{
    // Ends the run that SetUp connected, so that Init has to look for a port again.
    scope.restart();
    QFile file(Android::portFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no port here");
    file.close();

    initBridge();
    EXPECT_EQ(Android::port(), 0);
    EXPECT_FALSE(Android::isSupported());
    EXPECT_FALSE(QFile::exists(Android::portFilePath()));

    EXPECT_EQ(openFile(QStringLiteral("/docs/a.txt")), std::vector<int>{AndroidCommandErrorEnum::ANDROID_ERROR});
}

TEST_F(BridgeTest, APingAnsweredWithZeroChangesNothing)
{
    scope.restart();
    host.writePortFile();
    // The host can be reached and sends a whole integer, yet only PONG makes it count as
    // supported.
    host.answer(FakeHost::ints({0}));
    initBridge();
    EXPECT_FALSE(Android::isSupported());
}

TEST_F(BridgeTest, RequestsCarryOneIntegerForEachUtf16Unit)
{
    host.answer(FakeHost::ints({0}));
    const QString path = QStringLiteral("/docs/gr\u00FC\u00DFe \U0001F600.txt");
    // Twelve units come before the emoji, which takes two, and ".txt" takes four: 12 + 2 + 4 = 18.
    // Behind the code and the length the emoji thus starts at byte 8 + 4 * 12 = 56, where it is
    // looked for below.
    ASSERT_EQ(path.size(), 18);
    EXPECT_TRUE(openFile(path).empty());
    login(QStringLiteral("https://user@tenant.example/sites/a"));

    ASSERT_EQ(host.requests().size(), 3u);
    const QByteArray open = host.requests()[1];
    EXPECT_EQ(open, FakeHost::ints({Android::OPEN_FILE_DEFAULT}) + FakeHost::text(path));
    // The emoji is two surrogates, each in an integer of its own with the upper half zero.
    EXPECT_EQ(open.mid(8 + 4 * 12, 8), QByteArray::fromHex("0000d83d0000de00"));
    // Address and cookie name travel as one text joined by an @. This address has an @ of its own,
    // so only the last one separates the two.
    EXPECT_EQ(host.requests()[2],
              FakeHost::ints({Android::WEBVIEW_LOGIN})
                  + FakeHost::text(QStringLiteral("https://user@tenant.example/sites/a@FedAuth")));
}

TEST_F(BridgeTest, OpenFileReportsEveryFailureAndAnUnreadableReplyAsHostError)
{
    const int hostError = AndroidCommandErrorEnum::ANDROID_ERROR;
    // A reply is valid only when it is exactly one integer of four bytes. Anything shorter or
    // longer becomes the host error, even when its first integer alone would mean success.
    const struct
    {
        const char* name;
        QByteArray reply;
        std::vector<int> errors;
    } cases[] = {
        {"success", FakeHost::ints({0}), {}},
        {"file not found", FakeHost::ints({1002}), {1002}},
        {"a code of the host's own", FakeHost::ints({4711}), {4711}},
        {"a pong, which is no failure", FakeHost::ints({Android::PONG}), {}},
        {"no reply at all", {}, {hostError}},
        {"half a code", QByteArray::fromHex("0000"), {hostError}},
        {"a code and more", FakeHost::ints({0, 0}), {hostError}},
        {"a failure and more", FakeHost::ints({1002, 7}), {hostError}},
    };
    for (const auto& test : cases) {
        // Set before the command is sent, since the fake host picks the reply when it accepts the
        // connection.
        host.answer(test.reply);
        EXPECT_EQ(openFile(QStringLiteral("/docs/a.txt")), test.errors) << test.name;
    }
}

TEST_F(BridgeTest, SignInTrustsNoLengthThatTheReplyDoesNotHold)
{
    const QByteArray succeed = FakeHost::ints({Android::LOGIN_SUCCEED});
    const QString cookies = QStringLiteral("rtFa=1; FedAuth=77u/PD94; x=\u00E9");
    // Cookies are passed on only when the reply is exactly the code, a length and that many units.
    // {10, 'a', 'b'} promises ten units and holds two, so it ends as a cancel. In the last case
    // the text alone fills the limit to within three bytes, and the eight bytes of code and length
    // take it over.
    const struct
    {
        const char* name;
        QByteArray reply;
        std::vector<QString> cookies;
    } cases[] = {
        {"cookies", succeed + FakeHost::text(cookies), {cookies}},
        {"an empty cookie text", succeed + FakeHost::ints({0}), {QString()}},
        {"cancel", FakeHost::ints({Android::CANCEL}), {}},
        {"bad command", FakeHost::ints({1000}), {}},
        {"no error", FakeHost::ints({0}), {}},
        {"no reply", {}, {}},
        {"no length", succeed, {}},
        {"half a length", succeed + QByteArray::fromHex("0000"), {}},
        {"fewer units than the length", succeed + FakeHost::ints({10, 'a', 'b'}), {}},
        {"the largest length", succeed + FakeHost::ints({0x7FFFFFFF, 'a'}), {}},
        {"a negative length", succeed + FakeHost::ints({-1, 'a'}), {}},
        {"more than the length", succeed + FakeHost::text(QStringLiteral("FedAuth=1")) + FakeHost::ints({'x'}), {}},
        {"more than a reply may hold", succeed + FakeHost::text(QString(bridge::maxReplyBytes / 4, u'a')), {}},
    };
    for (const auto& test : cases) {
        host.answer(test.reply);
        const LoginOutcome outcome = login(QStringLiteral("https://tenant.example/"));
        EXPECT_EQ(outcome.cookies, test.cookies) << test.name;
        // A sign-in ends with either one text or one cancel. An empty cookie text still counts as
        // a text, so it brings no cancel.
        EXPECT_EQ(outcome.cancels, test.cookies.empty() ? 1 : 0) << test.name;
    }
}

TEST_F(BridgeTest, ACommandInFlightWhenTheRunEndsReportsNothing)
{
    // Leaves the coming connections unanswered, so that both commands are still in flight when the
    // run ends.
    host.hold();
    auto calls = std::make_shared<int>(0);
    Android::openFile(QStringLiteral("/docs/a.txt"), [calls](int) { ++*calls; });
    Android::openLoginDialog(
        QStringLiteral("https://tenant.example/"), QStringLiteral("FedAuth"), [calls](const QString&) { ++*calls; },
        [calls] { ++*calls; });
    // The ping and the two commands make three. Without this wait the run could end before the
    // commands had reached the host, and the test would prove less.
    ASSERT_TRUE(waitUntil([&] { return host.requests().size() == 3; }));

    scope.restart();
    // Gives a callback that is still queued the chance to run, so that a count of zero means
    // something.
    drainEvents();
    EXPECT_EQ(*calls, 0);
    EXPECT_EQ(Android::commandsInFlight(), 0);
    EXPECT_FALSE(Android::isSupported()) << "a new run starts without the host";
}

TEST_F(BridgeTest, AHostThatIsNotRunningFailsEachCommandItsOwnWay)
{
    // Listening for a moment gets a free port from the system. The server closes at the end of the
    // block, which leaves a port number with nobody behind it.
    quint16 closedPort = 0;
    {
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        closedPort = gone.serverPort();
    }
    scope.restart();
    QFile file(Android::portFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(closedPort));
    file.close();

    initBridge();
    EXPECT_FALSE(Android::isSupported());
    EXPECT_EQ(openFile(QStringLiteral("/docs/a.txt")), std::vector<int>{AndroidCommandErrorEnum::ANDROID_ERROR});
    // Unlike a host that answers badly, which ends the sign-in with one cancel, a host that cannot
    // be reached calls neither callback.
    const LoginOutcome outcome = login(QStringLiteral("https://tenant.example/"));
    EXPECT_TRUE(outcome.cookies.empty());
    EXPECT_EQ(outcome.cancels, 0) << "a sign-in that cannot start has no outcome";
}

} // namespace
} // namespace kelvane
