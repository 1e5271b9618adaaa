#pragma once

#include "base/errors/ErrorBase.h"

#include <exception>
#include <optional>

namespace kelvane {

/// How the server client reports a failure to its error callbacks: an HTTP status, a code of ErrorCodeEnum, a forms
/// login code or -1, with a message and details such as the server's answer.
class RemoteServiceError : public ErrorBase
{
public:
    using ErrorBase::ErrorBase;

    /// An error keeps its code and message, and what it says of a change on the server, and becomes the details of
    /// the new one; any other exception is an UnknownProblem with its text.
    static RemoteServiceError Factory(const std::exception& error);
    /// A value that is no error: UnknownProblem, with the text as message and details.
    static RemoteServiceError Factory(const QString& value);
    /// Whatever a `catch (...)` caught.
    static RemoteServiceError Factory(const std::exception_ptr& caught);

    std::shared_ptr<const ErrorBase> clone() const override;

    /// Set when the failed write had already changed the server: the id of the item whose fields or document were
    /// saved there before the failure, or the empty text when the server did not tell it.
    std::optional<QString> changedItemId;
};

} // namespace kelvane
