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

    /// The code and message of any exception; one that is not ours is an UnknownProblem.
    static ErrorBase from(const std::exception& exception);

    int errorID;
    QString message;
    Details errorDetails;

    bool is(ErrorCodeEnum code) const { return errorID == static_cast<int>(code); }

    /// The kind of error, as shown in an alert.
    virtual QString name() const;

    /// The code, a colon and the message.
    QString toString() const;

    const char* what() const noexcept override;

private:
    QByteArray _what;
};

} // namespace kelvane
