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

/// The scenario's requests, in order, when nothing fails.
std::vector<standin::RecordedRequest> requestsOfTheScenario()
{
    World world;
    if (!world.scenario.prepare())
        return {};
    const qsizetype before = world.server->record().size();
    world.scenario.run();
    std::vector<standin::RecordedRequest> requests = world.server->record().all();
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

} // namespace
} // namespace kelvane::faults
