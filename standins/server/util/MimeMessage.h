#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace kelvane::standin {

/// A small MIME message as discussion posts arrive: header lines, an empty line, a text body.
struct MimeMessage
{
    /// Header values by lower-case name, encoded words decoded.
    QMap<QString, QString> headers;
    QString body;

    /// Refuses what a mail reader would misread: a header line without a name, raw bytes outside ASCII in
    /// the headers, or in a body declared us-ascii.
    static std::optional<MimeMessage> parse(const QByteArray& message, QString& error);
};

} // namespace kelvane::standin
