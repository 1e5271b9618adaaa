#pragma once

#include <QString>

namespace kelvane {

/// The check-in dialog as the item operations read it.
class ICheckInDialog
{
public:
    virtual ~ICheckInDialog() = default;

    /// The document stays checked out after the check-in.
    virtual bool keepCheckOut() const = 0;
    virtual QString comment() const = 0;
};

/// The approve/reject dialog as the item operations read it: the status and comment it was opened with.
class IApproveRejectDialog
{
public:
    virtual ~IApproveRejectDialog() = default;

    /// 0 approved, 1 rejected, 2 pending.
    virtual int itemStatus() const = 0;
    virtual QString comment() const = 0;
};

} // namespace kelvane
