/*
 * Runs the server as a separate process and checks it from the outside: its help text, its printed
 * address, one HTTPS request and its exit. The address line on standard output is the signal that
 * the server is ready, and the port is taken from it.
 */
#include "StandinFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace kelvane::standin {
namespace {

// The path of the program comes from the build as a macro, which must expand to a string literal
// for QStringLiteral to accept it.
const QString program = QStringLiteral(KELVANE_SERVER_PROGRAM);

/// Starts the program and reads the address it prints.
QString startProgram(QProcess& process, const QStringList& arguments)
{
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return {};
    QByteArray output;
    // Output can arrive in pieces, so it is collected until a line is complete. The 20 seconds
    // apply to each wait, not to the whole loop; a timeout or the end of the process leaves it.
    while (!output.contains('\n') && process.waitForReadyRead(20000))
        output += process.readAllStandardOutput();
    const QString line = QString::fromUtf8(output).trimmed();
    return line.startsWith(u"Listening on ") ? line.mid(13) : QString();
}

TEST(ProgramTest, HelpNamesTheOptions)
{
    QProcess process;
    process.start(program, {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* option :
         {"--port", "--account", "--reader", "--sign-in", "--https", "--cert", "--key", "--no-demo", "--generated"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
}

TEST(ProgramTest, ServesTheDemoOverHttpsUntilTerminated)
{
    // Declared before the process and therefore destroyed after it: if an ASSERT returns early,
    // the process is killed first and its folder removed afterwards.
    QTemporaryDir folder;
    const QString certificate = folder.filePath(QStringLiteral("server.pem"));
    QProcess process;
    // Port 0 lets the system choose a free port, so parallel runs do not collide; the real number
    // is known only from the printed address.
    const QString url =
        startProgram(process,
                     {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--https"),
                      QStringLiteral("--write-cert"), certificate, QStringLiteral("--account"),
                      QStringLiteral("carl:Second-Account-3"), QStringLiteral("--generated"), QStringLiteral("25")});
    ASSERT_TRUE(url.startsWith(u"https://127.0.0.1:")) << url;
    const QUrl address(url);

    httplib::SSLClient http("127.0.0.1", address.port());
    // The program writes its certificate to this file, and the client accepts it as its authority.
    // Verification can therefore stay on.
    http.set_ca_cert_path(certificate.toStdString().c_str());
    http.enable_server_certificate_verification(true);
    http.set_basic_auth("carl", "Second-Account-3");
    const std::string body =
        soapEnvelope(QStringLiteral("GetList"), QStringLiteral("http://schemas.microsoft.com/sharepoint/soap/"),
                     QStringLiteral("<listName>Generated Items</listName>"))
            .toStdString();
    // The service path is appended to whatever path the printed address has.
    const auto reply = http.Post((address.path() + QStringLiteral("/_vti_bin/Lists.asmx")).toStdString().c_str(),
                                 {{"SOAPAction", "http://schemas.microsoft.com/sharepoint/soap/GetList"}}, body,
                                 "text/xml; charset=utf-8");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    // The count equals the number passed with --generated, which shows that the option reached the
    // list.
    EXPECT_NE(reply->body.find("ItemCount=\"25\""), std::string::npos);

    // On Unix this sends SIGTERM. A process that does not handle it counts as crashed, so
    // NormalExit with code 0 shows that the program shuts down in an orderly way.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
} // namespace kelvane::standin
