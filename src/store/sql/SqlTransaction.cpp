#include "store/sql/SqlTransaction.h"

#include "store/sql/SqlWriteHook.h"

using namespace Qt::StringLiterals;

namespace kelvane {
SqlTransaction::SqlTransaction(SqlConnection& connection)
    : _connection(connection)
    // Savepoint names are made here, never from values, and are unique among those that are open.
    , _name(u"kelvane_%1"_s.arg(connection._savepoints))
{
    _connection.execute(u"SAVEPOINT "_s + _name);
    ++_connection._savepoints;
}

SqlTransaction::~SqlTransaction()
{
    if (!_open)
        return;
    --_connection._savepoints;
    try {
        _connection.execute(u"ROLLBACK TO "_s + _name + u"; RELEASE "_s + _name);
    } catch (...) {
        // The engine has already ended the transaction on a severe error; there is nothing left to undo.
    }
}

void SqlTransaction::commit()
{
    // Only the outermost release writes to the file.
    if (_connection._savepoints == 1)
        beforeSqlWrite("COMMIT");
    _connection.execute(u"RELEASE "_s + _name);
    _open = false;
    --_connection._savepoints;
}

} // namespace kelvane
