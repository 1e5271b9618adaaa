#include "data/DataManagerError.h"

#include "sharepoint/errors/RemoteServiceError.h"

namespace kelvane {

std::shared_ptr<DataManagerError> DataManagerError::Factory(const std::exception& failure)
{
    if (const auto* remote = dynamic_cast<const RemoteServiceError*>(&failure)) {
        auto error = std::make_shared<DataManagerError>(remote->errorID, remote->message, remote->errorDetails);
        error->partlySaved = remote->changedItemId.has_value();
        return error;
    }
    // The store's errors carry the SQL engine's result code and message as their own.
    if (const auto* error = dynamic_cast<const ErrorBase*>(&failure))
        return std::make_shared<DataManagerError>(error->errorID, error->message, error->clone());
    return std::make_shared<DataManagerError>(ErrorCodeEnum::UnknownProblem, QString::fromUtf8(failure.what()));
}

std::shared_ptr<DataManagerError> DataManagerError::Factory(const std::exception_ptr& caught)
{
    try {
        if (caught)
            std::rethrow_exception(caught);
    } catch (const std::exception& failure) {
        return Factory(failure);
    } catch (...) {
    }
    return std::make_shared<DataManagerError>(ErrorCodeEnum::UnknownProblem, QStringLiteral("Unknown failure"));
}

std::shared_ptr<DataManagerError> DataManagerError::Factory(const FileCopyFailure& failure)
{
    return std::make_shared<DataManagerError>(failure.id, failure.text, failure.text);
}

} // namespace kelvane
