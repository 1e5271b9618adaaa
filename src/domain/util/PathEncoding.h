#pragma once

#include <QString>

namespace kelvane {

/// Server paths of documents, folders and attachments in the form that an address carries them. Names can hold "#",
/// "?", "%", "&", "+", ";", "'", blanks and any letter: raw in an address, "#" and "?" would end its path and "%"
/// would begin an escape, so that a request reached another document than the one meant.
namespace PathEncoding {

/// Each "/"-separated segment percent-encoded from its UTF-8 bytes; only the unreserved characters of RFC 3986
/// stay as they are. The slashes between the segments stay.
QString encodePath(const QString& path);

/// Every percent-escape turned back into its character, read as UTF-8: the path as the server names it.
QString decodePath(const QString& path);

/// Whether a path, or an address after its host, is already in encoded form: nothing in it but the characters that
/// an encoded path may hold, and every "%" the start of an escape. A raw name such as "50%41.txt" cannot be told
/// from an encoded one and counts as encoded.
bool isEncoded(const QString& path);

/// An address as a server gives it, in either form, ready to send: one already encoded stays as it is, so that
/// nothing is encoded twice; in any other the path after the host is encoded segment by segment.
QString sendableAddress(const QString& address);

/// The last path segment of an address in either form, as a person reads it.
QString nameOf(const QString& address);

} // namespace PathEncoding

} // namespace kelvane
