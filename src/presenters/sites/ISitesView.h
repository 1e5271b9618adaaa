#pragma once

#include "domain/records/KelvaneSite.h"
#include "presenters/base/ViewContracts.h"

#include <QList>

namespace kelvane {

class SitesViewPresenter;

/// A row of the sites screen. A row without a site is the screen's own placeholder.
struct SitesViewCellData
{
    QString label;
    KelvaneSitePtr element;
};

/// The sites screen as its presenter drives it.
class ISitesView : public IView
{
public:
    virtual void setPresenter(SitesViewPresenter* presenter) = 0;
    virtual void setData(const QList<SitesViewCellData>& rows) = 0;
    virtual void setEditModeOn() = 0;
    virtual void setEditModeOff() = 0;
    virtual void setEditToggleLabel(const QString& label) = 0;
    virtual void setEditToggleVisible(bool visible) = 0;
};

} // namespace kelvane
