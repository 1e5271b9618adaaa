#pragma once

#include <QByteArray>

namespace kelvane::bench {

/// A GetListItems answer of this many rows with 30 attributes each, as a 2010 server writes them: about 1 KB a
/// row.
QByteArray rowSetAnswer(int rowCount);

} // namespace kelvane::bench
