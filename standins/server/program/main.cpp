// kelvane-server: the stand-in SharePoint server on loopback, with the demo site.

#include "demo/DemoSite.h"
#include "server/StandinServer.h"
#include "server/tls/SelfSignedCertificate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <pthread.h>

#include <csignal>
#include <cstdio>

using namespace kelvane::standin;

namespace {

// Splits at the first two colons only, so a password cannot contain one but a display name can.
// Text without a colon or with an empty login gives nullopt, which main turns into an error exit.
std::optional<Account> parseAccount(const QString& text, bool canWrite)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    const QString rest = text.mid(colon + 1);
    // For "eva:pw:Eva: Sales" the rest is "pw:Eva: Sales", which gives the password "pw" and the
    // name "Eva: Sales". Without a second colon the whole rest is the password and the name stays
    // empty.
    const qsizetype nameColon = rest.indexOf(u':');
    return Account{.login = text.left(colon),
                   .password = nameColon < 0 ? rest : rest.left(nameColon),
                   .name = nameColon < 0 ? QString() : rest.mid(nameColon + 1),
                   .canWrite = canWrite};
}

// A file that cannot be opened reads as an empty array, just like an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the exit code, so that main can report and leave in a single return statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "kelvane-server: %s\n", qPrintable(message));
    return 2;
}

} // namespace

// Runs in a fixed order: options are read and checked, the certificate is settled, signals are
// blocked, the site is filled, and only then does the server start. Every failure on the way ends
// with exit code 2, while a stop by signal ends with 0.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvane-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A stand-in SharePoint server on 127.0.0.1, for trying and testing Kelvane without a real one."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 takes a free one."),
                                  QStringLiteral("number"), QStringLiteral("8080"));
    const QCommandLineOption account(QStringLiteral("account"),
                                     QStringLiteral("An account that may sign in and write, as login:password or "
                                                    "login:password:display name. Repeatable."),
                                     QStringLiteral("account"), QStringLiteral("anna:Kelvane-Demo-1"));
    const QCommandLineOption reader(QStringLiteral("reader"),
                                    QStringLiteral("An account that may sign in and only read. Repeatable."),
                                    QStringLiteral("account"));
    const QCommandLineOption signIn(QStringLiteral("sign-in"),
                                    QStringLiteral("How users sign in: windows (Basic and NTLM), forms (the "
                                                   "Authentication service) or claims (a FedAuth cookie from the "
                                                   "sign-in page)."),
                                    QStringLiteral("mode"), QStringLiteral("windows"));
    const QCommandLineOption noBasic(QStringLiteral("no-basic"),
                                     QStringLiteral("With windows sign-in, offer NTLM only."));
    const QCommandLineOption domain(QStringLiteral("domain"), QStringLiteral("The Windows domain of the accounts."),
                                    QStringLiteral("name"), QStringLiteral("TEAM"));
    const QCommandLineOption https(QStringLiteral("https"),
                                   QStringLiteral("Serve HTTPS with a new self-signed certificate, unless --cert and "
                                                  "--key name one."));
    const QCommandLineOption cert(QStringLiteral("cert"), QStringLiteral("PEM file of the HTTPS certificate."),
                                  QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("PEM file of the HTTPS private key."),
                                 QStringLiteral("file"));
    const QCommandLineOption writeCert(QStringLiteral("write-cert"),
                                       QStringLiteral("Write the certificate in use to this file, for clients to "
                                                      "trust."),
                                       QStringLiteral("file"));
    const QCommandLineOption noDemo(QStringLiteral("no-demo"), QStringLiteral("Start with an empty team site."));
    const QCommandLineOption generated(QStringLiteral("generated"),
                                       QStringLiteral("Items of the list \"Generated Items\"; 0 leaves it out."),
                                       QStringLiteral("count"), QStringLiteral("1000"));
    const QCommandLineOption sessionSeconds(QStringLiteral("session-seconds"),
                                            QStringLiteral("How long a forms or claims session lasts."),
                                            QStringLiteral("seconds"), QStringLiteral("1800"));
    const QCommandLineOption publicOrigin(QStringLiteral("public-origin"),
                                          QStringLiteral("Scheme, host and port that absolute addresses in answers "
                                                         "use, instead of the request's Host."),
                                          QStringLiteral("url"));
    const QCommandLineOption expandedPeople(QStringLiteral("expanded-people"),
                                            QStringLiteral("Give people in rows as 2013 and Online servers do: the "
                                                           "name, then login, e-mail, SIP address and title."));
    // An option has to be registered before process() runs, which otherwise refuses it on the
    // command line as unknown.
    parser.addOptions({port, account, reader, signIn, noBasic, domain, https, cert, key, writeCert, noDemo, generated,
                       sessionSeconds, publicOrigin});
    parser.addOption(expandedPeople);
    // Does not return for --help, --version or a faulty command line: it prints its text and exits
    // the program.
    parser.process(application);

    ServerOptions options;
    options.port = quint16(parser.value(port).toUInt());
    options.basic = !parser.isSet(noBasic);
    options.domain = parser.value(domain);
    options.sessionSeconds = parser.value(sessionSeconds).toInt();
    options.publicOrigin = parser.value(publicOrigin);
    // The mode is matched exactly, and an unknown one stops the program instead of falling back to
    // the default.
    const QString mode = parser.value(signIn);
    if (mode == u"windows")
        options.signIn = SignInMode::Windows;
    else if (mode == u"forms")
        options.signIn = SignInMode::Forms;
    else if (mode == u"claims")
        options.signIn = SignInMode::Claims;
    else
        return fail(QStringLiteral("unknown sign-in mode %1").arg(mode));
    // values() gives the default account only when --account is absent, so naming one account
    // replaces the default rather than adding to it. Giving just --reader keeps the default writer
    // next to the readers.
    for (const QString& text : parser.values(account)) {
        const auto parsed = parseAccount(text, true);
        if (!parsed)
            return fail(QStringLiteral("an account is login:password"));
        options.accounts.push_back(*parsed);
    }
    for (const QString& text : parser.values(reader)) {
        const auto parsed = parseAccount(text, false);
        if (!parsed)
            return fail(QStringLiteral("an account is login:password"));
        options.accounts.push_back(*parsed);
    }
    // True when exactly one of the two is given, as a certificate is of no use without its private
    // key.
    if (parser.isSet(cert) != parser.isSet(key))
        return fail(QStringLiteral("--cert and --key go together"));
    // Named files win over --https, so a certificate is generated only when none was given. With
    // neither option both PEM fields stay empty.
    if (parser.isSet(cert)) {
        options.certificatePem = readFile(parser.value(cert));
        options.privateKeyPem = readFile(parser.value(key));
    } else if (parser.isSet(https)) {
        const SelfSignedCertificate generatedCertificate = SelfSignedCertificate::generate();
        options.certificatePem = generatedCertificate.certificatePem;
        options.privateKeyPem = generatedCertificate.privateKeyPem;
    }
    if (parser.isSet(writeCert)) {
        QFile out(parser.value(writeCert));
        // The empty check comes first, so a run without a certificate fails before the target file
        // is opened, which would create or truncate it. Leaving the block closes the file, so the
        // certificate is written out before the server starts listening.
        if (options.certificatePem.isEmpty() || !out.open(QIODevice::WriteOnly)
            || out.write(options.certificatePem) < 0)
            return fail(QStringLiteral("cannot write the certificate"));
    }

    // The main thread waits for a signal; the server's threads must not take it.
    sigset_t stopSignals;
    // A new thread inherits the signal mask of the one that creates it, so the block has to be in
    // place before the server can start any. A signal that arrives during the setup stays pending
    // and is picked up by sigwait below.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The model is filled between construction and start(), so the first request already finds the
    // complete site. With --no-demo the site holds one web and the --generated count is not used.
    StandinServer server(options);
    if (parser.isSet(noDemo))
        server.model().addWeb(demo::teamSitePath, QStringLiteral("Team Site"));
    else
        demo::buildDemoSite(server.model(), {.generatedItems = parser.value(generated).toInt()});
    server.model().expandedPeople = parser.isSet(expandedPeople);
    if (!server.start())
        return fail(QStringLiteral("cannot listen on 127.0.0.1 port %1").arg(options.port));
    // Printed only after start() succeeded, when the origin can show the port that was really
    // taken, as with --port 0.
    std::printf("Listening on %s/%s\n", qPrintable(server.origin()), qPrintable(demo::teamSitePath));
    // Output to a pipe is buffered in full, so without the flush a program that started the server
    // and waits for this line would not see it until exit.
    std::fflush(stdout);

    int received = 0;
    // Blocks until SIGINT or SIGTERM comes in and takes it as a plain return value. The stop below
    // therefore runs as ordinary code on the main thread, free of the limits of a signal handler.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
