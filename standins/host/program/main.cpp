// kelvane-host: the device's native host on a desktop, on 127.0.0.1.

#include "host/StandinHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

using namespace kelvane::standin;

namespace {

int stopPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = write(stopPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QString documentsDir;
    quint16 portNumber = 0;
    {
        // The options are read before the windowed application exists, so that --help needs no display.
        const QCoreApplication reading(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kelvane-host"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral(
            "A stand-in for the device's native host, for Kelvane on a desktop. It listens on 127.0.0.1, writes its "
            "port to <documents>/Kelvane/bridge.data, opens files of that folder with the desktop's programs and runs "
            "web sign-ins in a window of its own."));
        parser.addHelpOption();
        parser.addVersionOption();
        const QCommandLineOption documents(
            QStringLiteral("documents-dir"),
            QStringLiteral("The documents folder, which holds the shared folder Kelvane."), QStringLiteral("folder"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 takes a free one."),
                                      QStringLiteral("number"), QStringLiteral("0"));
        parser.addOptions({documents, port});
        parser.process(reading);

        bool portOk = false;
        const uint number = parser.value(port).toUInt(&portOk);
        if (!portOk || number > 65535) {
            std::fprintf(stderr, "kelvane-host: --port takes a number from 0 to 65535\n");
            return 2;
        }
        portNumber = quint16(number);
        documentsDir = parser.value(documents);
    }

    // Qt WebEngine shares its drawing contexts with the windows; this must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvane-host"));
    // Sign-in windows come and go; the host stays.
    QApplication::setQuitOnLastWindowClosed(false);

    StandinHost host({.documentsDir = documentsDir, .port = portNumber});
    if (!host.start()) {
        std::fprintf(stderr, "kelvane-host: %s\n", qPrintable(host.errorString()));
        return 2;
    }

    // Stops cleanly on SIGINT and SIGTERM, so that the port file goes with the host.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, stopPipe) != 0) {
        std::fprintf(stderr, "kelvane-host: cannot watch for signals\n");
        return 2;
    }
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    std::printf("Listening on 127.0.0.1:%u; the port is in %s\n", unsigned(host.port()),
                qPrintable(host.portFilePath()));
    std::fflush(stdout);
    const int status = QApplication::exec();
    host.stop();
    return status;
}
