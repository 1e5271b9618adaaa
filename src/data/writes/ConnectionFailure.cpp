#include "data/writes/ConnectionFailure.h"

using namespace Qt::StringLiterals;

namespace kelvane {

bool isUnreachable(const DataManagerError& error)
{
    // A transport failure before any status carries -1, "IO_ERROR" and the network layer's own text, which is all
    // that tells a connection never made from one that broke.
    const auto* text = std::get_if<QString>(&error.errorDetails);
    if (error.errorID != -1 || error.message != u"IO_ERROR"_s || !text)
        return false;
    return *text == u"Connection refused"_s || *text == u"Network unreachable"_s
        || (text->startsWith(u"Host "_s) && text->endsWith(u" not found"_s));
}

} // namespace kelvane
