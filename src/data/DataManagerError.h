#pragma once

#include "base/errors/ErrorBase.h"
#include "domain/records/KelvaneItem.h"

#include <exception>
#include <memory>

namespace kelvane {

/// What a failed copy of a file reports: the file system's error number and its text.
struct FileCopyFailure
{
    int id = 0;
    QString text;
};

/// The error of the whole data layer, as every error callback of the data manager receives it. Its code picks the
/// text that a person sees.
class DataManagerError : public ErrorBase
{
public:
    using ErrorBase::ErrorBase;

    QString name() const override { return QStringLiteral("DataManagerError"); }

    /// The write changed the server before it failed: part of it is saved, and it is no plain failure.
    bool partlySaved = false;
    /// The item as the server holds it after such a write, when it could be read back.
    KelvaneItemPtr savedItem;
    std::shared_ptr<const ErrorBase> clone() const override { return std::make_shared<DataManagerError>(*this); }

    /// The error of a failure that the server client, the store or anything else reported. A server error hands on
    /// its details; any other error, this one included, becomes the details itself. An exception that is none of
    /// ours is an UnknownProblem with its text.
    static std::shared_ptr<DataManagerError> Factory(const std::exception& failure);
    /// Whatever a `catch (...)` caught; something that is no exception at all is an UnknownProblem too, so that a
    /// failure never passes for success.
    static std::shared_ptr<DataManagerError> Factory(const std::exception_ptr& caught);
    static std::shared_ptr<DataManagerError> Factory(const FileCopyFailure& failure);
};

using DataManagerErrorPtr = std::shared_ptr<DataManagerError>;

} // namespace kelvane
