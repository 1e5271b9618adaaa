#pragma once

#include "base/async/EventDispatcher.h"
#include "data/DataManagerError.h"
#include "domain/records/KelvaneItem.h"
#include "domain/records/KelvaneSite.h"

#include <QFileInfo>
#include <QPointer>

#include <functional>
#include <optional>

namespace kelvane {

/// An event of the controller's bus: presenters and panes ask for navigation, dialogs and alerts only this way. The
/// bus has one handler per type, and that handler has finished when the dispatch returns.
class AppEvent : public Event
{
public:
    /// The named fields of every type; a type uses the few that its factory fills, the rest stay empty.
    struct Payload
    {
        QString title;
        QString message;
        QString url;
        QString html;
        /// "navigator" or "contents" for GO_BACK.
        std::optional<QString> subView;
        std::function<void()> callBack;
        KelvaneSitePtr site;
        KelvaneWebPtr web;
        KelvaneListPtr list;
        KelvaneItemPtr item;
        KelvaneItemPtr folder;
        bool favorites = false;
        bool forceClose = false;
        DataManagerErrorPtr error;
        /// The control that a pop-over points at.
        QPointer<QObject> button;
        /// SHOW_APPROVE_REJECT_DIALOG: the item's moderation status and comment, and what takes the answer.
        int status = 0;
        QString comment;
        std::function<void(int, const QString&)> statusCallBack;
        /// OPEN_FILE: the file's native path or file URL.
        QString nativePath;
        /// SHOW_PROMPT: the input's caption, its preset text and what gets the entry on OK.
        QString prompt;
        QString text;
        std::function<void(const QString&)> textCallBack;
        /// LOCAL_FILE_SELECTED: the chosen file. The pickers: what gets it, and the one extension listed.
        std::optional<QFileInfo> file;
        std::function<void(const QFileInfo&)> fileCallBack;
        std::optional<QString> extensionFilter;
        /// NEW_ITEM: the content type of the new item.
        KelvaneContentTypePtr contentType;
        /// INPUT_DIALOG: whether the entry is hidden as it is typed.
        bool displayAsPassword = false;
    };

    static inline const QString URGENT_ALERT = QStringLiteral("URGENT_ALERT");
    static inline const QString OK_CANCEL_ALERT = QStringLiteral("OK_CANCEL_ALERT");
    static inline const QString SHOW_GLOBAL_SETTINGS_REQUESTED = QStringLiteral("SHOW_GLOBAL_SETTINGS_REQUESTED");
    static inline const QString EDIT_SITE = QStringLiteral("EDIT_SITE");
    static inline const QString SHOW_LOCAL_FILES = QStringLiteral("SHOW_LOCAL_FILES");
    static inline const QString WEB_SELECTED = QStringLiteral("WEB_SELECTED");
    static inline const QString LIST_SELECTED = QStringLiteral("LIST_SELECTED");
    static inline const QString EDIT_LIST_SETTINGS = QStringLiteral("EDIT_LIST_SETTINGS");
    static inline const QString GO_BACK = QStringLiteral("GO_BACK");
    static inline const QString DATAMANAGER_REQUEST_FAILED = QStringLiteral("DATAMANAGER_REQUEST_FAILED");
    static inline const QString EDIT_ITEM = QStringLiteral("EDIT_ITEM");
    static inline const QString SHOW_ITEM = QStringLiteral("SHOW_ITEM");
    static inline const QString DELETE_ITEM = QStringLiteral("DELETE_ITEM");
    static inline const QString SHOW_CHECKIN_DIALOG = QStringLiteral("SHOW_CHECKIN_DIALOG");
    static inline const QString SHOW_APPROVE_REJECT_DIALOG = QStringLiteral("SHOW_APPROVE_REJECT_DIALOG");
    static inline const QString SHOW_PROMPT = QStringLiteral("SHOW_PROMPT");
    static inline const QString URL_SELECTED = QStringLiteral("URL_SELECTED");
    static inline const QString HTML_CONTENT_SELECTED = QStringLiteral("HTML_CONTENT_SELECTED");
    static inline const QString OPEN_FILE = QStringLiteral("OPEN_FILE");
    static inline const QString LOCAL_FILE_SELECTED = QStringLiteral("LOCAL_FILE_SELECTED");
    static inline const QString SHOW_LOCAL_FILES_DIALOG = QStringLiteral("SHOW_LOCAL_FILES_DIALOG");
    static inline const QString SHOW_FILE_CHOOSER = QStringLiteral("SHOW_FILE_CHOOSER");
    static inline const QString SHOW_ABOUT_US_DIALOG = QStringLiteral("SHOW_ABOUT_US_DIALOG");
    static inline const QString CHANGE_PASSWORD = QStringLiteral("CHANGE_PASSWORD");
    // The two navigator pop-over types have shorter texts than their names.
    static inline const QString SHOW_NAVIGATION_POPOVER = QStringLiteral("SHOW_NAV_POPOVER");
    static inline const QString HIDE_NAVIGATION_POPOVER = QStringLiteral("HIDE_NAV_POPOVER");
    static inline const QString INPUT_DIALOG = QStringLiteral("INPUT_DIALOG");
    static inline const QString NEW_ITEM = QStringLiteral("NEW_ITEM");

    explicit AppEvent(QString type);
    AppEvent(QString type, Payload payload);

    const Payload& payload() const { return _payload; }

    static AppEvent urgentAlert(const QString& title, const QString& message);
    static AppEvent okCancelAlert(const QString& title, const QString& message, std::function<void()> callBack);
    static AppEvent showGlobalSettingsRequested();
    static AppEvent editSite(const KelvaneSitePtr& site);
    static AppEvent showLocalFiles();
    static AppEvent webSelected(const KelvaneWebPtr& web, bool favorites);
    static AppEvent listSelected(const KelvaneListPtr& list);
    static AppEvent editListSettings(const KelvaneListPtr& list);
    /// Without a sub-view the controller ignores it.
    static AppEvent goBack(std::optional<QString> subView = {});
    static AppEvent dataManagerRequestFailed(const DataManagerErrorPtr& error);
    static AppEvent showNavigationPopOver(QObject* button, bool forceClose);
    static AppEvent hideNavigationPopOver();
    static AppEvent editItemSelected(const KelvaneItemPtr& item, const KelvaneItemPtr& folder);
    static AppEvent showItem(const KelvaneItemPtr& item);
    /// `success` runs after the deletion.
    static AppEvent deleteItem(const KelvaneItemPtr& item, std::function<void()> success);
    static AppEvent showCheckInDialog();
    static AppEvent showApproveRejectDialog(int status, const QString& comment,
                                            std::function<void(int, const QString&)> callback);
    static AppEvent showPrompt(const QString& title, const QString& message, const QString& prompt, const QString& text,
                               std::function<void(const QString&)> callBack);
    static AppEvent urlSelected(const QString& url, const QString& title);
    static AppEvent htmlContentSelected(const QString& html, const QString& title);
    static AppEvent openFile(const QString& nativePath);
    /// `displayObject` is the control that the file options point at, or null.
    static AppEvent localFileSelected(const QFileInfo& file, QObject* displayObject);
    static AppEvent showLocalFilesDialog(std::function<void(const QFileInfo&)> callBack,
                                         std::optional<QString> extensionFilter = {});
    static AppEvent showFileChooser(std::function<void(const QFileInfo&)> callBack,
                                    std::optional<QString> extensionFilter = {});
    static AppEvent showAboutUsDialog();
    static AppEvent changePassword();
    /// A text prompt; Cancel calls nothing back.
    static AppEvent inputDialog(const QString& title, const QString& message,
                                std::function<void(const QString&)> callBack, bool displayAsPassword);
    static AppEvent newItem(const KelvaneListPtr& list, const KelvaneContentTypePtr& contentType,
                            const KelvaneItemPtr& folder);

private:
    Payload _payload;
};

} // namespace kelvane
