#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvane {

// The parameters of the attachment and check-in operations of the Lists service.

/// Lists.AddAttachment: the file's bytes go in Base64 on one line, as every SOAP stack reads it.
QString addAttachmentParameters(const std::optional<QString>& listName, const QString& itemId, const QString& fileName,
                                const QByteArray& content);
/// Lists.DeleteAttachment of the attachment at its server address.
QString deleteAttachmentParameters(const std::optional<QString>& listName, const QString& itemId, const QString& url);

/// Lists.CheckInFile of the document at its encoded address, as a major version.
QString checkInParameters(const QString& pageUrl, const QString& comment);
/// Lists.CheckOutFile, kept on the server.
QString checkOutParameters(const QString& pageUrl);
/// Lists.UndoCheckOut.
QString undoCheckOutParameters(const QString& pageUrl);

} // namespace kelvane
