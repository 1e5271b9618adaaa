#pragma once

#include "shell/IMainWindow.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace kelvane {

/// A main window that answers the alerts and prompts of the flows from scripted answers and records what it was
/// asked. Everything else is missing: a test that reaches it fails.
class RecordingWindow : public IMainWindow
{
public:
    struct Asked
    {
        QString kind;
        QString title;
        QString message;
        /// The prompt's preset text, or the multi-button alert's labels.
        QStringList extra;
    };

    /// True is OK, false Cancel.
    std::deque<bool> okCancelAnswers;
    /// A text is OK with it, none is Cancel.
    std::deque<std::optional<QString>> promptAnswers;
    /// A label is that button, none the dismiss button.
    std::deque<std::optional<QString>> buttonAnswers;
    std::vector<Asked> asked;
    std::vector<QUrl> openedUrls;

    QStringList kinds() const;
    const Asked* last(const QString& kind) const;

    void doMainLayout() override { missing("doMainLayout"); }
    INavigator& navigatorUI() override;
    IContents& contentsUI() override;
    void showLoading() override {}
    void hideLoading() override {}
    void showAlert(const QString& title, const QString& message, std::function<void()> closed = {}) override;
    void showOkCancelAlert(const QString& title, const QString& message, std::function<void()> okCallback) override;
    void showOkCancelAlertWithCancelCallback(const QString& title, const QString& message,
                                             std::function<void()> okCallback,
                                             std::function<void()> cancelCallback) override;
    void showMultpleButtonsAlert(const QString& title, const QString& message, const QStringList& labelButtons,
                                 std::function<void(const QString&)> callBack,
                                 const QString& cancelButtonText = {}) override;
    void showPrompt(const QString& title, const QString& message, const QString& promptStr, const QString& text,
                    std::function<void(const QString&)> callback) override;
    void inputPassword(const QString&, const QString&, std::function<void(const QString&)>, bool) override
    {
        missing("inputPassword");
    }
    IPasswordView* passwordDialog() override;
    ISiteEditorView* createSiteEditorDialog() override;
    IGlobalSettingsView* createGlobalSettings() override;
    IListDetailsDialog* createListSettingsDialog() override;
    IAboutUsView* createAboutUsDialog() override;
    IHtmlBrowser* createHtmlBrowser() override;
    ILocalFilesListView* createSelectLocalFileDialog() override;
    IOffice365LoginView* createOffice365LoginView() override;
    void showDialog(QObject*, bool = false) override { missing("showDialog"); }
    void hideDialog() override { missing("hideDialog"); }
    void showAttachmentsPopOver(const QList<DialogOption>&, QObject*, std::function<void(const DialogOption&)>) override
    {
        missing("showAttachmentsPopOver");
    }
    bool openUrl(const QUrl& url) override;
    IFileManagment& fileManagement() override;
    void showSyncNotification() override {}
    void hideSyncNotification() override {}
    void showNavigationPopOver(QObject*) override {}
    void hideNavigationPopOver() override {}

private:
    static void missing(const char* what);
};

} // namespace kelvane
