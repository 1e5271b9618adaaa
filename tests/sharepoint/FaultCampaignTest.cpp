#include "TransportFixture.h"
#include "domain/context/DataManagerContext.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>

#include <sstream>

namespace kelvane {
namespace {

using standin::FaultKind;

enum class Call { Read, Write, Download, Upload };

/// What a call must end in when it meets the fault.
struct Expected
{
    /// The error's code; none for a success.
    std::optional<int> code;
    /// The error's message; empty for any.
    QString message;
};

struct Fault
{
    const char* name;
    standin::FaultRule rule;
    /// For the SOAP calls, and for the document transfers.
    Expected soap;
    Expected document;
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

void PrintTo(Call call, std::ostream* out)
{
    static const char* const names[] = {"Read", "Write", "Download", "Upload"};
    *out << names[int(call)];
}

const QString ioError = QStringLiteral("IO_ERROR");
const QString status = QStringLiteral("Server returned status %1");
const QString wrongFormat =
    QStringLiteral("Server response has the wrong format. This may be due to an authentication problem.");

/// The faults that the stand-in injects, with what each call must report. A transfer's own failure is code 2000.
const Fault faults[] = {
    {"SoapFault",
     {.kind = FaultKind::Status,
      .status = 500,
      .body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
              "<faultstring>Exception</faultstring></soap:Fault></soap:Body></soap:Envelope>"},
     {500, status.arg(500)},
     {500, status.arg(500)}},
    {"Unauthorized", {.kind = FaultKind::Status, .status = 401}, {401, status.arg(401)}, {401, status.arg(401)}},
    {"Forbidden", {.kind = FaultKind::Status, .status = 403}, {403, status.arg(403)}, {403, status.arg(403)}},
    {"LoginPage", {.kind = FaultKind::LoginPage}, {2000, wrongFormat}, {}},
    {"RedirectToLogin", {.kind = FaultKind::RedirectToLogin}, {2000, wrongFormat}, {302, status.arg(302)}},
    {"CutBody", {.kind = FaultKind::CutBody, .times = -1}, {200, ioError}, {2000, {}}},
    {"Hang", {.kind = FaultKind::Hang}, {-1, ioError}, {2000, {}}},
    {"Drop", {.kind = FaultKind::Drop, .times = -1}, {-1, ioError}, {2000, {}}},
    {"LoseAnswer", {.kind = FaultKind::LoseAnswer, .times = -1}, {-1, ioError}, {2000, {}}},
};

constexpr int idleSeconds = 5;

std::string nameOfCase(const ::testing::TestParamInfo<std::tuple<Fault, Call>>& info)
{
    std::ostringstream name;
    name << std::get<0>(info.param).name;
    PrintTo(std::get<1>(info.param), &name);
    return name.str();
}

/// Anna's site, over https unless a case says otherwise, with a short idle time-out and an empty target folder.
class FaultFixture : public TransportFixture
{
protected:
    virtual SignIn signIn() const { return SignIn::BasicOverHttps; }

    void SetUp() override
    {
        _site = startSignedIn(signIn());
        ASSERT_TRUE(_site);
        auto settings = GlobalSettingsManager::getInstance().getGlobalSettings();
        settings.maxTimeOut = idleSeconds;
        GlobalSettingsManager::getInstance().saveGlobalSettings(settings);
        QDir().mkpath(folder());
    }

    SharePointService& service() { return SharePointService::getInstance(); }
    QString folder() const { return scope.path(QStringLiteral("target")); }
    QString documentUrl(const QString& name) const
    {
        return address(QStringLiteral("sites/team/Shared%20Documents/") + name);
    }
    QStringList filesLeft() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    KelvaneListPtr tasks()
    {
        const KelvaneWebPtr web = KelvaneWeb::placeholder(_site);
        const auto lists = await<QList<KelvaneListPtr>>(
            [&](auto success, auto error) { service().getListCollection(web, success, error); });
        const auto found = std::ranges::find(lists, std::optional(QStringLiteral("Tasks")), &KelvaneList::title);
        EXPECT_NE(found, lists.end());
        return found == lists.end() ? nullptr : await<KelvaneListPtr>([&](auto success, auto error) {
            service().getList(web, (*found)->name, success, error);
        });
    }

    /// How many items of the server's Tasks list have this title.
    int tasksTitled(const QString& title)
    {
        return server->withModel([&](standin::SiteModel& model) {
            const standin::ListModel* list = model.web(standin::demo::teamSitePath)->list(QStringLiteral("Tasks"));
            return int(std::ranges::count_if(list->items, [&](const auto& entry) {
                return entry.second.values.value(QStringLiteral("Title")) == title;
            }));
        });
    }

    /// Starts the call; the rule is narrowed to its requests.
    std::shared_ptr<Outcome<QString>> start(Call call, standin::FaultRule rule)
    {
        const QString title = QStringLiteral("Campaign item");
        KelvaneListPtr list;
        if (call == Call::Write) {
            list = tasks();
            if (!list)
                return nullptr;
        }
        const QString upload = scope.path(QStringLiteral("upload.txt"));
        QFile file(upload);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("uploaded");
        file.close();

        switch (call) {
        case Call::Read:
            rule.operation = QStringLiteral("GetWeb");
            break;
        case Call::Write:
            rule.operation = QStringLiteral("UpdateListItems");
            break;
        case Call::Download:
            rule.method = QStringLiteral("GET");
            break;
        case Call::Upload:
            rule.method = QStringLiteral("PUT");
            break;
        }
        server->faults().add(rule);
        _before = server->record().size();

        return begin<QString>([&](auto success, auto error) {
            switch (call) {
            case Call::Read:
                service().getWeb(
                    KelvaneWeb::placeholder(_site), {},
                    [success](const KelvaneWebPtr& web) { success(web->title.value_or(QString())); }, error);
                break;
            case Call::Write: {
                auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
                item->contentTypeId = list->contentTypes->first()->ID;
                service().addItem(
                    item, {{QStringLiteral("ows_Title"), title}}, [success] { success(QString()); }, error);
                break;
            }
            case Call::Download:
                _handle = service().downloadUrl(documentUrl(QStringLiteral("Welcome.txt")), _site, success, error, {},
                                                folder() + QStringLiteral("/Welcome.txt"));
                break;
            case Call::Upload:
                _handle = service().uploadPath(KelvaneWeb::placeholder(_site), upload,
                                               documentUrl(QStringLiteral("Campaign.txt")), success, error);
                break;
            }
        });
    }

    KelvaneSitePtr _site;
    AsyncOperationPtr _handle;
    qsizetype _before = 0;
};

/// Each fault against a read, a write, a download and an upload: every call ends in exactly one callback with the
/// right error, and leaves no file behind but a finished download.
class FaultCampaign : public FaultFixture, public ::testing::WithParamInterface<std::tuple<Fault, Call>>
{
};

TEST_P(FaultCampaign, EndsInExactlyOneCallbackWithTheRightError)
{
    const auto& [fault, call] = GetParam();
    const auto outcome = start(call, fault.rule);
    ASSERT_TRUE(outcome);
    if (fault.rule.kind == FaultKind::Hang) {
        ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
        scope.clock().advance(std::chrono::seconds(idleSeconds - 1));
        drainEvents();
        EXPECT_EQ(outcome->calls, 0) << "ended before the idle time-out";
        scope.clock().advance(std::chrono::seconds(1));
        // Progress of the request that is still on its way, late on a busy machine, starts the idle time again.
        ASSERT_TRUE(waitUntil([&] {
            scope.clock().advance(std::chrono::seconds(1));
            return outcome->calls > 0;
        }));
    }
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    settle();
    EXPECT_EQ(outcome->calls, 1);

    const Expected& expected = call == Call::Read || call == Call::Write ? fault.soap : fault.document;
    if (expected.code) {
        ASSERT_TRUE(outcome->error) << "succeeded with " << outcome->result->toStdString();
        EXPECT_EQ(outcome->error->errorID, *expected.code) << outcome->error->toString().toStdString();
        if (!expected.message.isEmpty()) {
            EXPECT_EQ(outcome->error->message, expected.message);
        }
    } else if (outcome->error) {
        ADD_FAILURE() << "failed: " << outcome->error->toString().toStdString();
    }

    if (call == Call::Download) {
        const QStringList expectedFiles = outcome->result ? QStringList{QStringLiteral("Welcome.txt")} : QStringList();
        EXPECT_EQ(filesLeft(), expectedFiles);
    } else {
        EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(u' ').toStdString();
    }
    // No fault makes a write apply twice.
    if (call == Call::Write) {
        EXPECT_LE(tasksTitled(QStringLiteral("Campaign item")), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFaultAndCall, FaultCampaign,
                         ::testing::Combine(::testing::ValuesIn(faults),
                                            ::testing::Values(Call::Read, Call::Write, Call::Download, Call::Upload)),
                         nameOfCase);

using Cancelling = FaultFixture;

TEST_F(Cancelling, ATransferCancelledMidwayReportsNothingAndLeavesTheTargetAsItWas)
{
    QByteArray large(3 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype index = 0; index < large.size(); ++index)
        large[index] = char(index * 7 % 251);
    const QString path = scope.path(QStringLiteral("large.bin"));
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(large);
    source.close();
    const QString url = documentUrl(QStringLiteral("large.bin"));
    await<QString>([&](auto success, auto error) {
        service().uploadPath(KelvaneWeb::placeholder(_site), path, url, success, error);
    });

    // A download cancelled from its first progress report.
    const QString destination = folder() + QStringLiteral("/large.bin");
    QFile old(destination);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    auto handle = std::make_shared<AsyncOperationPtr>();
    int reports = 0;
    const auto download = begin<QString>([&](auto success, auto error) {
        *handle = service().downloadUrl(
            url, _site, success, error,
            [&reports, handle](qint64, qint64 loaded) {
                ++reports;
                EXPECT_LT(loaded, qint64(3 * 1024 * 1024)) << "the whole body came in one piece";
                (*handle)->cancel();
            },
            destination);
    });
    ASSERT_TRUE(*handle);
    ASSERT_TRUE(waitUntil([&] { return reports > 0; }));
    settle();
    EXPECT_EQ(download->calls, 0);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("large.bin")});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    // An upload cancelled while the server holds it.
    server->faults().add({.kind = FaultKind::Hang, .method = QStringLiteral("PUT")});
    const auto upload = begin<QString>([&](auto success, auto error) {
        *handle = service().uploadPath(KelvaneWeb::placeholder(_site), path,
                                       documentUrl(QStringLiteral("cancelled.bin")), success, error);
    });
    ASSERT_TRUE(*handle);
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 1; }));
    (*handle)->cancel();
    server->faults().releaseHangs();
    ASSERT_TRUE(waitUntil([&] { return server->faults().hanging() == 0; }));
    settle();
    EXPECT_EQ(upload->calls, 0);
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("large.bin")});
}

/// Each way of signing in by Windows credentials: the Basic header up front, and the challenges of NTLM.
class LostAnswer : public FaultFixture, public ::testing::WithParamInterface<SignIn>
{
protected:
    SignIn signIn() const override { return GetParam(); }
};

// Qt sends a request again, body and all, when its connection closes before any answer arrived, and to answer a
// challenge: a write whose answer was lost would be applied twice and reported as done.
TEST_P(LostAnswer, AWriteWhoseAnswerIsLostIsAppliedOnceAndReportedFailed)
{
    const auto outcome = start(Call::Write, {.kind = FaultKind::LoseAnswer});
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    settle();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->error) << "reported as done";
    EXPECT_EQ(tasksTitled(QStringLiteral("Campaign item")), 1);
}

// A write on a connection that another request signed in, and one that no request did, each reach the server once.
TEST_P(LostAnswer, WritesAfterASignInReachTheServerOnce)
{
    const KelvaneListPtr list = tasks();
    ASSERT_TRUE(list);
    for (const char* title : {"After reads", "On a new connection"}) {
        if (title[0] == 'O') {
            // A new run of the program: no connection of it is signed in yet.
            scope.restart();
            if (server->isHttps()) {
                QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
                configuration.addCaCertificates(QSslCertificate::fromData(server->options().certificatePem));
                HttpSessions::instance().setSslConfiguration(configuration);
            }
        }
        auto item = std::make_shared<KelvaneItem>(std::make_shared<Attributes>(), list);
        item->contentTypeId = list->contentTypes->first()->ID;
        awaitDone([&](auto success, auto error) {
            service().addItem(item, {{QStringLiteral("ows_Title"), QString::fromLatin1(title)}}, success, error);
        });
        EXPECT_EQ(tasksTitled(QString::fromLatin1(title)), 1) << title;
    }
    // Only the Basic header that goes ahead over https may be refused, and then nothing of the write was applied;
    // a write challenged without it would have been sent again by Qt to answer.
    for (const auto& request : requests(QStringLiteral("UpdateListItems")))
        if (request.status == 401) {
            EXPECT_TRUE(request.header(QStringLiteral("Authorization")).startsWith(u"Basic "))
                << "a write was challenged";
        }
}

INSTANTIATE_TEST_SUITE_P(EachWindowsSignIn, LostAnswer,
                         ::testing::Values(SignIn::BasicOverHttps, SignIn::NtlmOverHttp, SignIn::NtlmOverHttps),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace kelvane
