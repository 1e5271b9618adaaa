#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvane::standin {

/// What a client said in its third NTLM message.
struct NtlmAuthenticate
{
    QString user;
    QString domain;
    QString workstation;
    QByteArray ntResponse;
};

/// The server side of NTLM: the challenge, and the check of an NTLMv2 answer against a password.
class NtlmVerifier
{
public:
    /// The message type of a token: 1 (negotiate), 3 (authenticate), or 0 when it is no NTLM message.
    static int messageType(const QByteArray& token);

    /// A challenge message for the 8 random bytes, naming the server's domain and host.
    static QByteArray challenge(const QByteArray& serverChallenge, const QString& domain, const QString& host);

    static std::optional<NtlmAuthenticate> readAuthenticate(const QByteArray& token);

    /// Whether the NTLMv2 response was made from the password for this challenge. NTLMv1 answers are refused.
    static bool verify(const NtlmAuthenticate& message, const QByteArray& serverChallenge, const QString& password);
};

} // namespace kelvane::standin
