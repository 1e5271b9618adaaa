#include "presenters/base/AppEvent.h"

namespace kelvane {

AppEvent::AppEvent(QString type)
    : Event(std::move(type))
{}

AppEvent::AppEvent(QString type, Payload payload)
    : Event(std::move(type))
    , _payload(std::move(payload))
{}

AppEvent AppEvent::urgentAlert(const QString& title, const QString& message)
{
    return AppEvent(URGENT_ALERT, {.title = title, .message = message});
}

AppEvent AppEvent::okCancelAlert(const QString& title, const QString& message, std::function<void()> callBack)
{
    return AppEvent(OK_CANCEL_ALERT, {.title = title, .message = message, .callBack = std::move(callBack)});
}

AppEvent AppEvent::showGlobalSettingsRequested()
{
    return AppEvent(SHOW_GLOBAL_SETTINGS_REQUESTED);
}

AppEvent AppEvent::editSite(const KelvaneSitePtr& site)
{
    return AppEvent(EDIT_SITE, {.site = site});
}

AppEvent AppEvent::showLocalFiles()
{
    return AppEvent(SHOW_LOCAL_FILES);
}

AppEvent AppEvent::webSelected(const KelvaneWebPtr& web, bool favorites)
{
    return AppEvent(WEB_SELECTED, {.web = web, .favorites = favorites});
}

AppEvent AppEvent::listSelected(const KelvaneListPtr& list)
{
    return AppEvent(LIST_SELECTED, {.list = list});
}

AppEvent AppEvent::editListSettings(const KelvaneListPtr& list)
{
    return AppEvent(EDIT_LIST_SETTINGS, {.list = list});
}

AppEvent AppEvent::goBack(std::optional<QString> subView)
{
    return AppEvent(GO_BACK, {.subView = std::move(subView)});
}

AppEvent AppEvent::dataManagerRequestFailed(const DataManagerErrorPtr& error)
{
    return AppEvent(DATAMANAGER_REQUEST_FAILED, {.error = error});
}

AppEvent AppEvent::showNavigationPopOver(QObject* button, bool forceClose)
{
    return AppEvent(SHOW_NAVIGATION_POPOVER, {.forceClose = forceClose, .button = button});
}

AppEvent AppEvent::hideNavigationPopOver()
{
    return AppEvent(HIDE_NAVIGATION_POPOVER);
}

AppEvent AppEvent::inputDialog(const QString& title, const QString& message,
                               std::function<void(const QString&)> callBack, bool displayAsPassword)
{
    return AppEvent(INPUT_DIALOG,
                    {.title = title,
                     .message = message,
                     .textCallBack = std::move(callBack),
                     .displayAsPassword = displayAsPassword});
}

AppEvent AppEvent::newItem(const KelvaneListPtr& list, const KelvaneContentTypePtr& contentType,
                           const KelvaneItemPtr& folder)
{
    return AppEvent(NEW_ITEM, {.list = list, .folder = folder, .contentType = contentType});
}

AppEvent AppEvent::showCheckInDialog()
{
    return AppEvent(SHOW_CHECKIN_DIALOG);
}

AppEvent AppEvent::showApproveRejectDialog(int status, const QString& comment,
                                           std::function<void(int, const QString&)> callBack)
{
    return AppEvent(SHOW_APPROVE_REJECT_DIALOG,
                    {.status = status, .comment = comment, .statusCallBack = std::move(callBack)});
}

AppEvent AppEvent::urlSelected(const QString& title, const QString& url)
{
    return AppEvent(URL_SELECTED, {.title = title, .url = url});
}

AppEvent AppEvent::htmlContentSelected(const QString& title, const QString& html)
{
    return AppEvent(HTML_CONTENT_SELECTED, {.title = title, .html = html});
}

AppEvent AppEvent::itemImageClicked(const KelvaneItemPtr& item, QObject* button)
{
    return AppEvent(ITEM_IMAGE_CLICKED, {.item = item, .button = button});
}

} // namespace kelvane
