/*
 * Makes the server misbehave on purpose and checks what a client then sees. A test adds a rule to
 * the server's faults, sends a request that the rule matches, and often sends a second one to show
 * that the rule is used up. Most requests go through getItems, which keeps the raw HTTP result so
 * that a missing answer can be told from a bad one. Further tests cover compression, a restart of
 * the server and the record of received requests.
 */
#include "StandinFixture.h"

namespace kelvane::standin {
namespace {

class FaultTest : public StandinFixture
{
protected:
    void SetUp() override { startServer(); }

    // Posts GetListItems for the Tasks list with a new client on each call, so a connection broken
    // by one fault is not reused by the next request. It returns the httplib result itself, which
    // is false when no complete answer came; replyOf turns it into a Reply where the content
    // matters. An empty acceptEncoding adds no such header and leaves decompression as it is.
    httplib::Result getItems(int readTimeoutSeconds = 10, const std::string& acceptEncoding = {})
    {
        httplib::Client http = client();
        http.set_read_timeout(readTimeoutSeconds);
        http.set_basic_auth("anna", "Kelvane-Demo-1");
        const QString body =
            envelope(QStringLiteral("GetListItems"), soapNamespace, QStringLiteral("<listName>Tasks</listName>"));
        httplib::Headers headers{{"SOAPAction", (soapNamespace + QStringLiteral("GetListItems")).toStdString()}};
        if (!acceptEncoding.empty()) {
            // The body as it came, so that its coding shows.
            http.set_decompress(false);
            headers.emplace("Accept-Encoding", acceptEncoding);
        }
        return http.Post("/sites/team/_vti_bin/Lists.asmx", headers, body.toStdString(), "text/xml; charset=utf-8");
    }
};

TEST_F(FaultTest, CompressesAnswersAsIisDoes)
{
    // IIS sends gzip when it is offered and never brotli or zstd, whatever else the client offers first.
    const std::pair<std::string, std::string> cases[] = {
        {"zstd, br, gzip, deflate", "gzip"},
        {"br;q=1.0, gzip;q=0.5", "gzip"},
        {"br, zstd", ""},
        {"identity", ""},
    };
    for (const auto& [offered, expected] : cases) {
        const httplib::Result reply = getItems(10, offered);
        ASSERT_TRUE(reply) << offered;
        EXPECT_EQ(reply->status, 200) << offered;
        EXPECT_EQ(reply->get_header_value("Content-Encoding"), expected) << offered;
        // The rows can be searched for as text in an uncoded body alone, because getItems has
        // switched decompression off.
        if (expected.empty()) {
            EXPECT_NE(reply->body.find("<z:row"), std::string::npos) << offered;
        }
    }
}

TEST_F(FaultTest, AnswersInsteadOfTheOperation)
{
    struct Case
    {
        const char* name;
        FaultRule rule;
        int status;
        bool soapEnvelope;
    };
    const Case cases[] = {
        {"a status", {.kind = FaultKind::Status, .status = 503, .body = "Service Unavailable"}, 503, false},
        {"a login page", {.kind = FaultKind::LoginPage}, 200, false},
        {"a redirect to the login page", {.kind = FaultKind::RedirectToLogin}, 302, false},
    };
    for (const Case& test : cases) {
        // The cases are const, so the rule is copied before the operation is filled in. Without a
        // value for times it applies once.
        FaultRule rule = test.rule;
        rule.operation = QStringLiteral("GetListItems");
        server->faults().add(rule);
        const Reply reply = replyOf(getItems());
        EXPECT_EQ(reply.status, test.status) << test.name;
        EXPECT_EQ(bool(reply.first("Envelope")), test.soapEnvelope) << test.name;
        // The second request has to reach the real operation. This also shows that no rule is left
        // over to disturb the next case.
        EXPECT_EQ(replyOf(getItems()).status, 200) << test.name << ": once only";
    }
    server->faults().add({.kind = FaultKind::LoginPage, .operation = QStringLiteral("GetListItems")});
    const Reply page = replyOf(getItems());
    // The login page parses as XML too, so being well formed does not prove that an answer is
    // SOAP; the root has to be looked at.
    EXPECT_TRUE(page.wellFormed);
    EXPECT_TRUE(page.first("html"));
}

TEST_F(FaultTest, BreaksTheConnection)
{
    for (FaultKind kind : {FaultKind::Drop, FaultKind::CutBody}) {
        server->faults().add({.kind = kind, .operation = QStringLiteral("GetListItems")});
        // A dropped connection and a body cut short both give a result without a response, not a
        // short reply with status 200.
        const auto broken = getItems();
        EXPECT_FALSE(broken) << int(kind);
        EXPECT_TRUE(getItems()) << int(kind);
    }

    server->faults().add({.kind = FaultKind::Hang, .operation = QStringLiteral("GetListItems")});
    // The one-second read timeout ends the wait on the client's side, while the server still
    // counts one held request. The hang is released before the test ends.
    EXPECT_FALSE(getItems(1));
    EXPECT_EQ(server->faults().hanging(), 1);
    server->faults().releaseHangs();
}

TEST_F(FaultTest, AWriteIsAppliedWhenItsAnswerIsLost)
{
    server->faults().add({.kind = FaultKind::LoseAnswer, .operation = QStringLiteral("UpdateListItems")});
    const Reply lost = soap(QStringLiteral("Lists"), QStringLiteral("UpdateListItems"),
                            QStringLiteral("<listName>Tasks</listName><updates><Batch OnError=\"Continue\">"
                                           "<Method ID=\"1\" Cmd=\"New\"><Field Name=\"Title\">Written anyway</Field>"
                                           "</Method></Batch></updates>"));
    // A status of -1 stands for no HTTP answer at all, so the client cannot tell from it whether
    // the write took place.
    EXPECT_EQ(lost.status, -1);
    // The model is searched directly, as the lost answer holds no ID for the new item. Finding the
    // title proves that the operation ran before its answer was thrown away.
    const bool written = server->withModel([](SiteModel& model) {
        for (const auto& [id, item] : model.web(QStringLiteral("sites/team"))->list(QStringLiteral("Tasks"))->items)
            if (item.values.value(QStringLiteral("Title")) == u"Written anyway")
                return true;
        return false;
    });
    EXPECT_TRUE(written);
}

TEST_F(FaultTest, AStoppedServerComesBackAtItsPortWithItsContent)
{
    // Read before the stop, to be compared with the port after the restart.
    const quint16 port = server->port();
    server->stop();
    EXPECT_FALSE(getItems());
    ASSERT_TRUE(server->start());
    EXPECT_EQ(server->port(), port);
    EXPECT_EQ(replyOf(getItems()).status, 200);
}

TEST_F(FaultTest, RulesMatchByMethodAndPathAndCanLast)
{
    // The rule names no operation, so the method and the path decide. The lower-case "welcome"
    // matches "Welcome.txt", and times = -1 keeps the rule in force until clear is called.
    server->faults().add({.kind = FaultKind::Status,
                          .method = QStringLiteral("GET"),
                          .pathContains = QStringLiteral("welcome"),
                          .status = 404,
                          .times = -1});
    EXPECT_EQ(get(QStringLiteral("/sites/team/Shared Documents/Welcome.txt")).status, 404);
    EXPECT_EQ(get(QStringLiteral("/sites/team/Shared Documents/Welcome.txt")).status, 404);
    // The same method with another path, then a POST to another path: neither is touched by the
    // rule.
    EXPECT_EQ(get(QStringLiteral("/sites/team/Shared Documents/Budget 2014.csv")).status, 200);
    EXPECT_EQ(replyOf(getItems()).status, 200);
    server->faults().clear();
    EXPECT_EQ(get(QStringLiteral("/sites/team/Shared Documents/Welcome.txt")).status, 200);
}

TEST_F(FaultTest, TheRecordHoldsEveryRequestInOrder)
{
    get(QStringLiteral("/sites/team/Shared Documents/Welcome.txt"), false);
    getItems();
    const std::vector<RecordedRequest> all = server->record().all();
    // The test looks at the first and the last entry, so it asks for at least two and does not
    // depend on the exact number.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].method, u"GET");
    EXPECT_EQ(all[0].path, u"/sites/team/Shared Documents/Welcome.txt");
    // The first request was sent without a login, so it is refused, but it is recorded all the
    // same, with an empty login.
    EXPECT_EQ(all[0].status, 401);
    EXPECT_EQ(all[0].login, QString());
    const RecordedRequest& call = all.back();
    EXPECT_EQ(call.operation, u"GetListItems");
    EXPECT_EQ(call.login, u"anna");
    EXPECT_EQ(call.status, 200);
    EXPECT_TRUE(call.body.contains("<listName>Tasks</listName>"));
    // Sent as "SOAPAction" and looked up in lower case: header names are compared without regard
    // to case.
    EXPECT_EQ(call.header(QStringLiteral("soapaction")), soapNamespace + QStringLiteral("GetListItems"));
    EXPECT_EQ(server->record().operations(QStringLiteral("GetListItems")).size(), 1u);
}

} // namespace
} // namespace kelvane::standin
