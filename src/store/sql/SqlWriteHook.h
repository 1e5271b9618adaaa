#pragma once

#include <functional>

namespace kelvane {

/// Runs before each write of any connection, on the thread that writes, with the statement's SQL; what it throws,
/// the write throws, and the write does not happen. A write is a statement that changes the file, or the end of an
/// outermost transaction ("COMMIT"), where the engine puts the changes on disk. Statements run through
/// `SqlConnection::execute` do not count.
///
/// For tests that make the store fail as a full or failing disk makes it fail. None is set by default.
void setSqlWriteHook(std::function<void(const char* sql)> hook);

/// Runs the hook, if one is set.
void beforeSqlWrite(const char* sql);

} // namespace kelvane
