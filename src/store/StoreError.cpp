#include "store/StoreError.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kelvane {

StoreError::StoreError(int code, QString text)
    : ErrorBase(code, std::move(text))
{}

StoreError StoreError::of(sqlite3* connection, int code)
{
    // Without a connection the engine still knows the text of the code.
    const char* text = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    return {code, QString::fromUtf8(text)};
}

QString StoreError::name() const
{
    return u"StoreError"_s;
}

std::shared_ptr<const ErrorBase> StoreError::clone() const
{
    return std::make_shared<StoreError>(*this);
}

} // namespace kelvane
