#pragma once

#include "server/model/Records.h"

#include <QByteArray>

#include <vector>

namespace kelvane::standin {

/// How the site asks its users to sign in. A real site has one of these.
enum class SignInMode {
    /// Basic and NTLM challenges; an NTLM sign-in holds for the connection.
    Windows,
    /// Authentication.asmx Login gives a session cookie; other requests without it are sent to a login page.
    Forms,
    /// A FedAuth cookie from the sign-in page; requests without it get 403.
    Claims,
};

struct ServerOptions
{
    /// 0 takes a free port.
    quint16 port = 0;
    SignInMode signIn = SignInMode::Windows;
    /// Whether Windows sign-in also offers and accepts Basic. Without it, a Basic header is answered with the
    /// challenge of Negotiate and NTLM, as IIS does where only Windows authentication is on.
    bool basic = true;
    /// Whether Windows sign-in offers Negotiate and NTLM. Without it only Basic is offered, and an NTLM message is
    /// answered with the Basic challenge, as IIS does where Basic is the only authentication on.
    bool ntlm = true;
    /// Whether NTLM's opening message is refused with another bare challenge, as some servers refuse the short one
    /// that curl and Qt send.
    bool refuseNtlmOpening = false;
    QString domain = QStringLiteral("TEAM");
    std::vector<Account> accounts;
    /// PEM texts; HTTPS when both are given.
    QByteArray certificatePem;
    QByteArray privateKeyPem;
    int sessionSeconds = 1800;
    /// "http://sharepoint.team.example:8080": absolute addresses use it instead of the Host header.
    QString publicOrigin;
};

} // namespace kelvane::standin
