#pragma once

namespace kelvane {

/// The start-up step of the back end.
class Backend
{
public:
    /// Turns on the debug output of the program's log categories and registers the aliases of the stored records.
    /// Runs before anything reads or writes the store; running it again changes nothing.
    static void init();
};

} // namespace kelvane
