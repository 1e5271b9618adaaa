// The scenario with its Nth request failing, for every N and every kind of fault the stand-in injects.

#include "World.h"

#include <sstream>

using namespace Qt::StringLiterals;

namespace kelvane::faults {
namespace {

using standin::FaultKind;

struct Fault
{
    const char* name;
    standin::FaultRule rule;
};

const Fault faults[] = {
    {"SoapFault",
     {.kind = FaultKind::Status,
      .status = 500,
      .body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
              "<faultstring>Exception</faultstring></soap:Fault></soap:Body></soap:Envelope>"}},
    {"Unauthorized", {.kind = FaultKind::Status, .status = 401}},
    {"LoginPage", {.kind = FaultKind::LoginPage}},
    {"RedirectToLogin", {.kind = FaultKind::RedirectToLogin}},
    {"CutBody", {.kind = FaultKind::CutBody}},
    {"Hang", {.kind = FaultKind::Hang}},
    {"Drop", {.kind = FaultKind::Drop}},
    {"LoseAnswer", {.kind = FaultKind::LoseAnswer}},
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

/// The client signed in, by this scheme alone.
void expectSignedInBy(const QString& scheme, const std::vector<standin::RecordedRequest>& requests)
{
    const auto signedIn = std::ranges::count_if(requests, [&](const standin::RecordedRequest& request) {
        const QString authorization = request.header(u"Authorization"_s);
        EXPECT_TRUE(authorization.isEmpty() || authorization.startsWith(scheme + u' '))
            << request.operation.toStdString() << " signed in by " << authorization.left(20).toStdString();
        return !authorization.isEmpty();
    });
    EXPECT_GT(signedIn, 0) << "the client never signed in";
}

/// The scenario's requests, in order, when nothing fails.
std::vector<standin::RecordedRequest> requestsOfTheScenario()
{
    World world;
    if (!world.scenario.prepare())
        return {};
    const qsizetype before = world.server->record().size();
    world.scenario.run();
    std::vector<standin::RecordedRequest> requests = world.server->record().all();
    // The server offers Negotiate, NTLM and Basic over http, and the client answers by NTLM.
    expectSignedInBy(u"NTLM"_s, requests);
    requests.erase(requests.begin(), requests.begin() + before);
    return requests;
}

class RequestFaults : public ::testing::TestWithParam<Fault>
{
};

TEST_P(RequestFaults, OnceLiftedTheStoreComesToEqualTheServerAndNothingQueuedIsLost)
{
    const std::vector<standin::RecordedRequest> scenario = requestsOfTheScenario();
    const int requests = int(scenario.size());
    ASSERT_GT(requests, 0);
    const FaultKind kind = GetParam().rule.kind;
    for (int failing = 1; failing <= requests; ++failing) {
        const standin::RecordedRequest& request = scenario.at(size_t(failing - 1));
        // A sign-in page that comes with status 200 in place of a document cannot be told from the document.
        if (kind == FaultKind::LoginPage && request.method == u"GET"_s)
            continue;
        SCOPED_TRACE(::testing::Message() << GetParam().name << " at request " << failing << " of " << requests << ", "
                                          << request.method.toStdString() << ' ' << request.operation.toStdString());
        World world;
        ASSERT_TRUE(world.scenario.prepare()) << world.scenario.problems().join(u' ').toStdString();
        standin::FaultRule rule = GetParam().rule;
        rule.skip = failing - 1;
        world.server->faults().add(rule);
        world.scenario.run();
        world.server->faults().clear();
        expectSettledAndEqual(world.scenario);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFault, RequestFaults, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

/// What the person does besides: keeps the site under a second account too and deletes that site in the end, or
/// pulls to refresh a list while a change of it is being sent. Or how the server signs the person in.
struct Besides
{
    const char* name;
    Fault fault;
    bool secondAccount = false;
    bool refreshDuringReplay = false;
    /// By default the server offers Negotiate, NTLM and Basic over http.
    standin::ServerOptions signIn = {};
    /// The scheme that every request signed in by the client names, when the case is about the sign-in.
    QString scheme = {};
};

void PrintTo(const Besides& besides, std::ostream* out)
{
    *out << besides.name << '_' << besides.fault.name;
}

void arrange(Scenario& scenario, const Besides& besides)
{
    scenario.secondAccount = besides.secondAccount;
    scenario.refreshDuringReplay = besides.refreshDuringReplay;
}

class RequestFaultsBesides : public ::testing::TestWithParam<Besides>
{
};

// With a second account the same site is kept offline twice, with the same address, lists and items; deleting that
// site once the fault is lifted leaves the first one's tree, settings and queued changes whole. With a refresh during
// the replay, the change being sent still reaches the server once. Over a sign-in that the server challenges, a
// write goes once whatever becomes of its answer, so a new item is never made twice.
TEST_P(RequestFaultsBesides, OnceLiftedTheStoreComesToEqualTheServerAndNothingQueuedIsLost)
{
    const Besides& besides = GetParam();
    std::vector<standin::RecordedRequest> scenario;
    {
        World world(besides.signIn);
        arrange(world.scenario, besides);
        ASSERT_TRUE(world.scenario.prepare()) << world.scenario.problems().join(u' ').toStdString();
        const qsizetype before = world.server->record().size();
        world.scenario.run();
        scenario = world.server->record().all();
        if (!besides.scheme.isEmpty())
            expectSignedInBy(besides.scheme, scenario);
        scenario.erase(scenario.begin(), scenario.begin() + before);
    }
    const int requests = int(scenario.size());
    ASSERT_GT(requests, 0);
    for (int failing = 1; failing <= requests; ++failing) {
        const standin::RecordedRequest& request = scenario.at(size_t(failing - 1));
        SCOPED_TRACE(::testing::Message()
                     << besides.name << ", " << besides.fault.name << " at request " << failing << " of " << requests
                     << ", " << request.method.toStdString() << ' ' << request.operation.toStdString());
        World world(besides.signIn);
        arrange(world.scenario, besides);
        ASSERT_TRUE(world.scenario.prepare()) << world.scenario.problems().join(u' ').toStdString();
        standin::FaultRule rule = besides.fault.rule;
        rule.skip = failing - 1;
        world.server->faults().add(rule);
        world.scenario.run();
        world.server->faults().clear();
        world.scenario.deleteSecondSite();
        expectSettledAndEqual(world.scenario);
    }
}

// Faults that end a request part way, where a write may or may not have been applied.
const Besides besides[] = {
    {"SecondAccount", faults[4], true},
    {"SecondAccount", faults[6], true},
    {"SecondAccount", faults[7], true},
    {"RefreshDuringReplay", faults[4], false, true},
    {"RefreshDuringReplay", faults[6], false, true},
    {"RefreshDuringReplay", faults[7], false, true},
    {"BasicOverHttp", faults[7], false, false, {.ntlm = false}, u"Basic"_s},
};

INSTANTIATE_TEST_SUITE_P(CutFaults, RequestFaultsBesides, ::testing::ValuesIn(besides),
                         [](const ::testing::TestParamInfo<Besides>& info) {
                             return std::string(info.param.name) + '_' + info.param.fault.name;
                         });

} // namespace
} // namespace kelvane::faults
