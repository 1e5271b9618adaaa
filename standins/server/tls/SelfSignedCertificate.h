#pragma once

#include <QByteArray>
#include <QStringList>

namespace kelvane::standin {

/// A certificate that signs itself, for HTTPS on loopback: clients trust it by adding it, never by
/// ignoring errors.
struct SelfSignedCertificate
{
    QByteArray certificatePem;
    QByteArray privateKeyPem;

    /// For "localhost" and 127.0.0.1 unless other names are given; valid from an hour ago for a year.
    static SelfSignedCertificate generate(const QStringList& dnsNames = {QStringLiteral("localhost")});
};

} // namespace kelvane::standin
