#pragma once

#include "domain/context/IDataManagerContext.h"

namespace kelvane {

/// What the store reads of a call's context: where its paging of items stands.
class IDataAdapterContext : public virtual IDataManagerContext
{
public:
    /// -1 before the first page and after the last; n from 0 when n + 1 pages have been read and another may follow.
    /// The next read starts at row (n + 1) × the list's row limit.
    virtual int currentPage() const = 0;
    virtual void setCurrentPage(int currentPage) = 0;
};

} // namespace kelvane
