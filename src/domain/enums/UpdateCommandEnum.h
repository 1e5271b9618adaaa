#pragma once

namespace kelvane {

/// The pending offline change of an item. The numbers are stored, and the queue is read in their order.
enum class UpdateCommandEnum {
    NONE = -1,
    NEW_ITEM = 0,
    DELETE = 1,
    UPDATE = 2,
};

/// The state of a pending offline change. The numbers are stored.
enum class UpdateStateEnum {
    /// Waiting to be sent: set when the change is queued and again when a send fails.
    NOT_PROCESSED = 0,
    /// Held back from sending.
    LOCKED = 1,
    /// A send has started.
    ATTEMPTED = 2,
    /// The server's item changed after the change was made.
    CONFLICTED = 3,
    /// The server's item no longer exists.
    DELETED = 4,
};

/// Only a change that waits may be sent.
constexpr bool canSubmit(UpdateStateEnum state)
{
    return state == UpdateStateEnum::NOT_PROCESSED;
}

/// How a list is kept offline. There is no value 0. The numbers are stored.
enum class SyncModeEnum {
    Undefined = -1,
    /// Every background synchronisation keeps the list's sync view up to date.
    Background = 1,
    /// Pages read through the sync view are kept; no background runs.
    Browsed = 2,
};

} // namespace kelvane
