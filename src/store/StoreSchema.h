#pragma once

namespace kelvane {

class SqlConnection;

/// The tables of the local store and the version of their form. Every web, list, item and queued change belongs to
/// its site: an address, a list's name and an item's unique id are unique within their site only.
struct StoreSchema
{
    /// Makes the eight tables of a new file, all or none.
    static void create(SqlConnection& connection);
    /// Runs at every opening: the queue table is made when it is missing, a table of an older name is dropped, the
    /// tables of an older version take the new form with every row kept under its site, and a change whose sending
    /// was cut off by the end of the program waits to be sent again.
    static void prepare(SqlConnection& connection);
};

} // namespace kelvane
