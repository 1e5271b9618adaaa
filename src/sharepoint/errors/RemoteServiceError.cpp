#include "sharepoint/errors/RemoteServiceError.h"

using namespace Qt::StringLiterals;

namespace kelvane {

RemoteServiceError RemoteServiceError::Factory(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const ErrorBase*>(&error)) {
        RemoteServiceError made(ours->errorID, ours->message, ours->clone());
        if (const auto* remote = dynamic_cast<const RemoteServiceError*>(ours))
            made.changedItemId = remote->changedItemId;
        return made;
    }
    const auto converted = std::make_shared<const ErrorBase>(ErrorBase::from(error));
    return {converted->errorID, converted->message, converted};
}

RemoteServiceError RemoteServiceError::Factory(const QString& value)
{
    return {ErrorCodeEnum::UnknownProblem, value, value};
}

RemoteServiceError RemoteServiceError::Factory(const std::exception_ptr& caught)
{
    try {
        if (caught)
            std::rethrow_exception(caught);
    } catch (const std::exception& error) {
        return Factory(error);
    } catch (...) {
    }
    return Factory(u"Unknown error"_s);
}

std::shared_ptr<const ErrorBase> RemoteServiceError::clone() const
{
    return std::make_shared<RemoteServiceError>(*this);
}

} // namespace kelvane
