#pragma once

#include "domain/context/IDataManagerContext.h"

#include <QString>

#include <optional>

namespace kelvane {

/// What the server client reads of a call's context.
class ISharePointServiceContext : public virtual IDataManagerContext
{
public:
    /// Megabytes: a download whose announced size reaches it fails with FileToLargeError. 0 or less is no limit.
    virtual int maxDownloadSize() const = 0;
    virtual void setMaxDownloadSize(int megabytes) = 0;

    /// Hidden lists and hidden fields are returned as well.
    virtual bool retriveHidden() const = 0;
    virtual void setRetriveHidden(bool retriveHidden) = 0;

    /// The server's position after the last page of items, sent with the next read.
    virtual const std::optional<QString>& lastItemCollectionPositionNext() const = 0;
    virtual void setLastItemCollectionPositionNext(std::optional<QString> position) = 0;
};

} // namespace kelvane
