#pragma once

namespace kelvane {

/// Why a command of the host bridge failed. The host may also answer with codes outside this list; they reach the
/// caller unchanged.
struct AndroidCommandErrorEnum
{
    /// The command succeeded; no failure is reported.
    static constexpr int NO_ERROR = 0;
    /// The host did not understand the command.
    static constexpr int BAD_COMMAND_ERROR = 1000;
    /// The path is not one that the host may open.
    static constexpr int INVALID_PATH_ERROR = 1001;
    /// No file at the path.
    static constexpr int FILE_NOT_FOUND_ERROR = 1002;
    /// The host could not be reached, or its reply could not be read.
    static constexpr int ANDROID_ERROR = 2000;
};

} // namespace kelvane
