// kelvane-demo-profile: prepares a storage folder whose store already holds the demo's sites, so that Kelvane opens
// on them. The store has no password; running it again points the sites at the given server.

#include "base/ApplicationScope.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"
#include "base/time/SystemClock.h"
#include "data/DataManager.h"
#include "domain/storage/Backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace kelvane;

namespace {

struct DemoSite
{
    QString title;
    QString path;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvane-demo-profile"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stores the demo's sites in a Kelvane storage folder."));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("The storage folder."),
                                     QStringLiteral("folder"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("The stand-in server's origin."),
                                    QStringLiteral("url"), QStringLiteral("http://127.0.0.1:8080"));
    const QCommandLineOption account(QStringLiteral("account"), QStringLiteral("The sign-in, as login:password."),
                                     QStringLiteral("account"), QStringLiteral("anna:Kelvane-Demo-1"));
    parser.addOptions({dataDir, server, account});
    parser.process(application);
    if (!parser.isSet(dataDir)) {
        std::fprintf(stderr, "kelvane-demo-profile: --data-dir is required\n");
        return 2;
    }
    const QString folder = QDir(parser.value(dataDir)).absolutePath();
    const QString login = parser.value(account).section(u':', 0, 0);
    const QString password = parser.value(account).section(u':', 1);
    QDir().mkpath(folder);

    SystemClock clock;
    ApplicationScope scope({.storage = folder, .documents = folder + u"/documents"_qs}, clock);
    LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>());
    Backend::init();

    try {
        DataManager dataManager;
        if (dataManager.dataStorageExists() && dataManager.dataStoragePasswordProtected()) {
            std::fprintf(stderr, "kelvane-demo-profile: %s holds a store with a password; leaving it alone\n",
                         qPrintable(folder));
            return 1;
        }
        dataManager.dataStorageInitialize(std::nullopt);

        std::optional<KelvaneSites> stored;
        dataManager.getSiteCollection([&](const std::optional<KelvaneSites>& sites) { stored = sites; },
                                      [](const DataManagerError&) {});
        const QString origin = parser.value(server);
        const DemoSite demoSites[] = {{QStringLiteral("Team Site"), QStringLiteral("/sites/team")},
                                      {QStringLiteral("Projects"), QStringLiteral("/sites/team/projects")}};
        for (const DemoSite& demo : demoSites) {
            KelvaneSitePtr site;
            for (const KelvaneSitePtr& candidate : stored.value_or(KelvaneSites())) {
                if (candidate->title == demo.title)
                    site = candidate;
            }
            const bool isNew = !site;
            if (isNew)
                site = std::make_shared<KelvaneSite>(demo.title);
            site->url = origin + demo.path;
            site->domain = QStringLiteral("TEAM");
            site->userName = login;
            site->password = password;
            site->authMethod = ServiceAuthenticationMethodEnum::WindowsBase;
            if (const DataManagerErrorPtr failure =
                    isNew ? dataManager.insertSite(site) : dataManager.updateSite(site)) {
                std::fprintf(stderr, "kelvane-demo-profile: %s\n", failure->what());
                return 1;
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kelvane-demo-profile: %s\n", failure.what());
        return 1;
    }
    std::printf("Demo profile ready in %s\n", qPrintable(folder));
    return 0;
}
