#pragma once

#include "store/sql/SqlConnection.h"

namespace kelvane {

/// All or nothing of the statements run while it lives: `commit` keeps them, leaving without it undoes them.
///
/// Transactions nest: an inner one that is undone takes back only its own statements, and nothing is written
/// before the outermost one commits.
class SqlTransaction
{
public:
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void commit();

private:
    SqlConnection& _connection;
    QString _name;
    bool _open = true;
};

} // namespace kelvane
