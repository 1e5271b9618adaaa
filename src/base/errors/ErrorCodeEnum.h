#pragma once

namespace kelvane {

/// The program's own error codes. They share one range with HTTP statuses and the codes of the store.
enum class ErrorCodeEnum {
    InternalServerError = 500,
    /// A download's announced size reaches the limit.
    FileToLargeError = 600,
    /// The server refused a change to an item.
    SharePointServerError = 1000,
    /// An item that was never synchronised cannot be edited offline.
    ItemNotSynchronized = 1001,
    /// A change that could not be sent later as it was made, so the offline queue refuses it.
    NotEditableOffline = 1002,
    UnknownProblem = 2000,
};

} // namespace kelvane
