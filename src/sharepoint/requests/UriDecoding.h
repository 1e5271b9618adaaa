#pragma once

#include <QString>

namespace kelvane {

/// Undoes the encoding of a whole address: every percent-escape becomes its character again, read as UTF-8, except
/// those of the reserved characters ; / ? : & = + $ , # and @, which would change what the address says.
QString undoUriEncoding(const QString& text);

/// Undoes the encoding of one part of an address, such as a file name: every escape becomes its character.
QString undoUriComponentEncoding(const QString& text);

} // namespace kelvane
