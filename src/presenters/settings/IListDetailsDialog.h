#pragma once

#include "domain/records/KelvaneView.h"
#include "presenters/base/ChoiceRecords.h"
#include "presenters/base/ViewContracts.h"

#include <QList>

namespace kelvane {

class ListSettingsPresenter;

/// The list settings dialog as its presenter fills and reads it: whether and how the list is kept offline, and the
/// page size. An empty number input reads as 0.
class IListDetailsDialog : public IView
{
public:
    virtual void setPresenter(ListSettingsPresenter* presenter) = 0;
    virtual void setOfflineSupport(bool offline) = 0;
    /// The chosen mode, or none.
    virtual void setSyncMode(const std::optional<SelectItem>& choice) = 0;
    virtual void setSyncModeOptions(const QList<SelectItem>& choices) = 0;
    /// The chosen view, or none.
    virtual void setSyncListView(const KelvaneViewPtr& view) = 0;
    /// One row a view of the list; each value holds the KelvaneViewPtr.
    virtual void setSyncListViewOptions(const QList<SelectItem>& choices) = 0;
    virtual void setOnlyWifi(bool onlyWifi) = 0;
    virtual void setDownloadDocuments(bool download) = 0;
    virtual void setMaxDocumentSize(int megabytes) = 0;
    virtual void setMaxQuerySize(int items) = 0;
    virtual bool getOfflineSupport() const = 0;
    virtual std::optional<SelectItem> getSyncMode() const = 0;
    virtual KelvaneViewPtr getSyncListView() const = 0;
    virtual bool getOnlyWifi() const = 0;
    virtual bool getDownloadDocuments() const = 0;
    virtual int getMaxDocumentSize() const = 0;
    virtual int getMaxQuerySize() const = 0;
    virtual void setTitle(const QString& title) = 0;
};

} // namespace kelvane
