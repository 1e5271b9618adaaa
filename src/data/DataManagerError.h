#pragma once

#include "base/errors/ErrorBase.h"

#include <memory>

namespace kelvane {

/// The error of the whole data layer, as every error callback of the data manager receives it. Its code picks the
/// text that a person sees.
class DataManagerError : public ErrorBase
{
public:
    using ErrorBase::ErrorBase;

    QString name() const override { return QStringLiteral("DataManagerError"); }

    /// The error of a failure that the server client, the store, a file copy or anything else reported; nothing
    /// when what was caught is no error at all.
    static std::shared_ptr<DataManagerError> Factory(const std::exception& failure);
};

using DataManagerErrorPtr = std::shared_ptr<DataManagerError>;

} // namespace kelvane
