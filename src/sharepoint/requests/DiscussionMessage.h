#pragma once

#include "sharepoint/requests/UpdateBatch.h"

namespace kelvane {

/// The Thread-Index header of a reply: the bytes that a post's "0x…" ThreadIndex spells, in Base64. Nothing when the
/// text holds no whole pairs of hexadecimal digits.
std::optional<QString> threadIndexHeader(const std::optional<QString>& threadIndex);

/// A header value as one line: as it is when it is printable ASCII, else UTF-8 encoded words.
QString encodeHeaderText(const QString& text);

/// The MIME text of a discussion post: a new thread titled by "ows_Title", or a reply to `parent` in its thread and
/// under its title. The body is "ows_Body". Text outside ASCII is declared and sent as UTF-8 in Base64.
///
/// A parent without a thread index gets a reply without one, which the server files as a thread of its own.
QString discussionMessage(const ItemValues& values, const KelvaneItem* parent, const QString& messageId);

/// Lists.AddDiscussionBoardItem with the message in Base64 on one line, as every SOAP stack reads it.
QString discussionPostParameters(const KelvaneList& list, const QString& message);

} // namespace kelvane
