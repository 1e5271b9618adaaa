#pragma once

#include "base/errors/ErrorCodeEnum.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <memory>
#include <variant>

namespace kelvane {

/// An error with a code and a message. Synchronous code throws it; asynchronous code hands it to a callback.
class ErrorBase : public std::exception
{
public:
    /// Nothing, a text such as the server's answer, or the error that this one was made from.
    using Details = std::variant<std::monostate, QString, std::shared_ptr<const ErrorBase>>;

    ErrorBase(int code, QString text, Details details = {});
    ErrorBase(ErrorCodeEnum code, QString text, Details details = {});
    ~ErrorBase() override = default;

    /// The code and message of any exception; one that is not ours is an UnknownProblem.
    static ErrorBase from(const std::exception& exception);

    int errorID;
    QString message;
    Details errorDetails;

    bool is(ErrorCodeEnum code) const { return errorID == static_cast<int>(code); }

    /// The kind of error, as shown in an alert.
    virtual QString name() const;

    /// The code, a colon and the message, as in "-1:IO_ERROR".
    QString toString() const;

    /// A copy of the same kind, to carry as the details of another error.
    virtual std::shared_ptr<const ErrorBase> clone() const;

    /// toString() in UTF-8, valid until the next call or until the error changes.
    const char* what() const noexcept override;

private:
    mutable QByteArray _what;
};

} // namespace kelvane
