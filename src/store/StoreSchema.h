#pragma once

namespace kelvane {

class SqlConnection;

/// The tables of the local store. An existing file is opened as it is: the store keeps no schema version.
struct StoreSchema
{
    /// Makes the eight tables of a new file, all or none.
    static void create(SqlConnection& connection);
    /// Runs at every opening: the queue table is made when it is missing, a table of an older name is dropped, and a
    /// change whose sending was cut off by the end of the program waits to be sent again.
    static void prepare(SqlConnection& connection);
};

} // namespace kelvane
