#pragma once

#include "domain/enums/Enum.h"
#include "presenters/base/ViewContracts.h"

#include <QString>

namespace kelvane {

class AttachmentViewPresenter;

/// The viewer of an address, an HTML text or a file. It shows HTML and loads addresses; for a file it shows
/// nothing and asks its presenter, once, to open the file elsewhere.
class IHtmlBrowser : public IView
{
public:
    virtual void setPresenter(AttachmentViewPresenter* presenter) = 0;
    /// The final address (a file's as a file URL) or the HTML text, and the title.
    virtual void setData(const AttachmentTypeEnum& kind, const QString& url, const QString& title) = 0;
};

} // namespace kelvane
