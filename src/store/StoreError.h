#pragma once

#include "base/errors/ErrorBase.h"

struct sqlite3;

namespace kelvane {

/// A failure of the local store: the SQL engine's result code and its message.
///
/// The data manager turns it into its own error by these two, as it does with any ErrorBase.
class StoreError : public ErrorBase
{
public:
    StoreError(int code, QString text);

    /// The last error of the connection, with what the store was doing when it happened.
    static StoreError of(sqlite3* connection, int code);

    QString name() const override;
    std::shared_ptr<const ErrorBase> clone() const override;
};

} // namespace kelvane
