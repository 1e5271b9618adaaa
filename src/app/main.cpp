// kelvane: the SharePoint client. What a device would tell the program, a desktop tells it by options.

#include "base/ApplicationScope.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "base/texts/ResourceBundle.h"
#include "base/time/LocalTimeZone.h"
#include "base/time/SystemClock.h"
#include "store/DataAdapter.h"
#include "ui/theme/Look.h"
#include "ui/windows/ProgramWindow.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLockFile>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <future>

Q_IMPORT_QML_PLUGIN(Kelvane_UiPlugin)

using namespace kelvane;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kelvane, a phone and tablet client for SharePoint sites."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("phone (360x640) or tablet (1024x768), both at 160 dpi."),
                                    QStringLiteral("kind"), QStringLiteral("phone"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The stage in pixels, as WxH."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("The screen's dots per inch."),
                                 QStringLiteral("N"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("The storage folder: the store, its key and the settings."),
                                     QStringLiteral("folder"));
    const QCommandLineOption documentsDir(QStringLiteral("documents-dir"),
                                          QStringLiteral("The documents folder shared with other programs."),
                                          QStringLiteral("folder"));
    parser.addOptions({device, size, dpi, dataDir, documentsDir});
    // Read before the window system is asked for, so that --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText().replace(u"<executable_name>"_qs, u"kelvane"_qs)), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("kelvane %s\n", KELVANE_VERSION);
        return 0;
    }

    DeviceDisplay display;
    const QString kind = parser.value(device);
    if (kind == u"tablet")
        display = {.width = 1024, .height = 768, .dotsPerInch = 160};
    else if (kind != u"phone")
        return fail(QStringLiteral("--device is phone or tablet"));
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split(u'x');
        bool wide = false;
        bool high = false;
        if (parts.size() == 2) {
            display.width = parts[0].toInt(&wide);
            display.height = parts[1].toInt(&high);
        }
        if (!wide || !high || display.width < 200 || display.height < 200)
            return fail(QStringLiteral("--size is WxH, each at least 200"));
    }
    if (parser.isSet(dpi)) {
        bool ok = false;
        display.dotsPerInch = parser.value(dpi).toDouble(&ok);
        if (!ok || display.dotsPerInch < 60 || display.dotsPerInch > 800)
            return fail(QStringLiteral("--dpi is a number from 60 to 800"));
    }

    AppFolders folders = AppFolders::standard();
    if (parser.isSet(dataDir))
        folders.storage = QDir(parser.value(dataDir)).absolutePath();
    if (parser.isSet(documentsDir))
        folders.documents = QDir(parser.value(documentsDir)).absolutePath();
    if (!QDir().mkpath(folders.storage))
        return fail(QStringLiteral("cannot make the storage folder %1").arg(folders.storage));

    // One program at a time on a storage folder: two would write the same store.
    QLockFile lock(QDir(folders.storage).filePath(QStringLiteral("kelvane.lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return fail(QStringLiteral("Kelvane is already running with the storage folder %1").arg(folders.storage));

    // The web view is loaded only when a page is shown. What it needs of the window system is one OpenGL context
    // shared by all windows, which must be asked for before the application exists; loading the web view's own
    // start-up here would map its engine into every start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kelvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane"));
    setUpLook();

    SystemClock clock;
    ApplicationScope scope(folders, clock);
    LocaleResourceBundleLocator::init(std::make_unique<ResourceBundle>());

    // While the window loads, one thread reads the font database, which the first text waits for, and then opens a
    // store that needs no password, which the sites screen waits for.
    const auto ahead = std::async(std::launch::async, [openStore = DataAdapter::getInstance().openingAhead()] {
        QFontDatabase::families();
        if (openStore)
            openStore();
    });
    ProgramWindow window(display);
    window.start();
    return QGuiApplication::exec();
}
