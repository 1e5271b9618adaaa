/*
 * Carries a code, a message and optional details as an exception, and brings other exceptions into
 * the same form. Codes are kept as plain integers, so values outside ErrorCodeEnum fit too.
 */
#include "base/errors/ErrorBase.h"

using namespace Qt::StringLiterals;

namespace kelvane {

ErrorBase::ErrorBase(int code, QString text, Details details)
    : errorID(code)
    , message(std::move(text))
    , errorDetails(std::move(details))
{}

ErrorBase::ErrorBase(ErrorCodeEnum code, QString text, Details details)
    : ErrorBase(static_cast<int>(code), std::move(text), std::move(details))
{}

ErrorBase ErrorBase::from(const std::exception& exception)
{
    // The result is a plain ErrorBase: the three fields survive, but a subclass loses its own
    // name() and any further members.
    if (const auto* error = dynamic_cast<const ErrorBase*>(&exception))
        return {error->errorID, error->message, error->errorDetails};
    return {ErrorCodeEnum::UnknownProblem, QString::fromUtf8(exception.what())};
}

QString ErrorBase::name() const
{
    return u"Error"_s;
}

QString ErrorBase::toString() const
{
    return QString::number(errorID) + u':' + message;
}

std::shared_ptr<const ErrorBase> ErrorBase::clone() const
{
    return std::make_shared<ErrorBase>(*this);
}

const char* ErrorBase::what() const noexcept
{
    // Made here, since the code and the message may have changed since the error was made.
    _what = toString().toUtf8();
    // The pointer leads into the member buffer; a local byte array would be gone by the time the
    // caller reads it.
    return _what.constData();
}

} // namespace kelvane
