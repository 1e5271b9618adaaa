/*
 * Builds the application's events: each factory pairs one event type constant with the payload
 * fields that this type uses, and returns the finished event by value. Nothing is dispatched here,
 * so a caller that drops the result has caused no effect. A receiver tells by the type which
 * fields were filled; the others keep their defaults. Several types share a field, such as the
 * callbacks and the button, so a field's meaning depends on the type too. The designated
 * initializers must follow the order in which Payload declares its members, which is why some
 * differ from the parameter order.
 */
#include "presenters/base/AppEvent.h"

namespace kelvane {

// For types that carry no data: the payload stays default-initialized.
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

// The callback is taken by value and moved on, so a temporary lambda reaches the payload without a
// copy. An empty one is stored unchecked, and calling an empty std::function throws
// std::bad_function_call.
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

// An absent subView stays absent in the payload, so a receiver can tell it from an empty name.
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

AppEvent AppEvent::editItemSelected(const KelvaneItemPtr& item, const KelvaneItemPtr& folder)
{
    return AppEvent(EDIT_ITEM, {.item = item, .folder = folder});
}

AppEvent AppEvent::showItem(const KelvaneItemPtr& item)
{
    return AppEvent(SHOW_ITEM, {.item = item});
}

// The success callback travels in callBack, the same field that okCancelAlert fills.
AppEvent AppEvent::deleteItem(const KelvaneItemPtr& item, std::function<void()> success)
{
    return AppEvent(DELETE_ITEM, {.callBack = std::move(success), .item = item});
}

// The answer comes back through textCallBack, which takes the text, and not through callBack,
// which takes nothing; showPrompt uses the same field.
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

// The status goes in as a plain int without a range check, and the callback takes a status and a
// comment in the same order.
AppEvent AppEvent::showApproveRejectDialog(int status, const QString& comment,
                                           std::function<void(int, const QString&)> callback)
{
    return AppEvent(SHOW_APPROVE_REJECT_DIALOG,
                    {.status = status, .comment = comment, .statusCallBack = std::move(callback)});
}

AppEvent AppEvent::showPrompt(const QString& title, const QString& message, const QString& prompt, const QString& text,
                              std::function<void(const QString&)> callBack)
{
    return AppEvent(
        SHOW_PROMPT,
        {.title = title, .message = message, .prompt = prompt, .text = text, .textCallBack = std::move(callBack)});
}

// Both arguments are QString, so swapped ones still compile: the address comes first here,
// although title comes first in the initializer.
AppEvent AppEvent::urlSelected(const QString& url, const QString& title)
{
    return AppEvent(URL_SELECTED, {.title = title, .url = url});
}

AppEvent AppEvent::htmlContentSelected(const QString& html, const QString& title)
{
    return AppEvent(HTML_CONTENT_SELECTED, {.title = title, .html = html});
}

AppEvent AppEvent::openFile(const QString& nativePath)
{
    return AppEvent(OPEN_FILE, {.nativePath = nativePath});
}

// The display object travels in the button field, as the button of showNavigationPopOver does.
AppEvent AppEvent::localFileSelected(const QFileInfo& file, QObject* displayObject)
{
    return AppEvent(LOCAL_FILE_SELECTED, {.button = displayObject, .file = file});
}

AppEvent AppEvent::showLocalFilesDialog(std::function<void(const QFileInfo&)> callBack,
                                        std::optional<QString> extensionFilter)
{
    return AppEvent(SHOW_LOCAL_FILES_DIALOG,
                    {.fileCallBack = std::move(callBack), .extensionFilter = std::move(extensionFilter)});
}

// Same payload as showLocalFilesDialog; only the type tells the two requests apart, so a handler
// for both can read the same two fields.
AppEvent AppEvent::showFileChooser(std::function<void(const QFileInfo&)> callBack,
                                   std::optional<QString> extensionFilter)
{
    return AppEvent(SHOW_FILE_CHOOSER,
                    {.fileCallBack = std::move(callBack), .extensionFilter = std::move(extensionFilter)});
}

AppEvent AppEvent::showAboutUsDialog()
{
    return AppEvent(SHOW_ABOUT_US_DIALOG);
}

AppEvent AppEvent::changePassword()
{
    return AppEvent(CHANGE_PASSWORD);
}

} // namespace kelvane
