#pragma once

#include "presenters/base/ViewContracts.h"

#include <QFileInfoList>
#include <QString>

namespace kelvane {

class LocalFilesListPresenter;

/// One row of a list of files, as the presenter fills it.
class ILocalFileCellView
{
public:
    virtual ~ILocalFileCellView() = default;

    /// The icon identifier and the one to show when the first has no picture.
    virtual void setImage(const QString& imageId, const QString& defaultImageId) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setDescription(const QString& description) = 0;
};

/// A list of files with a search field: the local files screen and the two pickers.
class ILocalFilesListView : public IView
{
public:
    /// The files to show, in this order; the view asks the presenter's `render` for each row.
    virtual void setData(const QFileInfoList& rows) = 0;
    virtual QString searchText() const = 0;
    virtual void setPresenter(LocalFilesListPresenter* presenter) = 0;
    virtual void setTitle(const QString& title) = 0;
};

} // namespace kelvane
