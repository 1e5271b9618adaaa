#pragma once

#include "presenters/documents/IAttachmentsView.h"
#include "presenters/files/IHtmlBrowser.h"
#include "presenters/files/ILocalFilesListView.h"
#include "presenters/pwd/IPasswordView.h"
#include "shell/IMainWindow.h"
#include "shell/files/FileManagement.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

namespace kelvane {

/// A password dialog whose entries the test sets before it presses OK.
struct ScriptedPasswordView : QObject, IPasswordView
{
    void setPresenter(PasswordPresenter* shown) override { presenter = shown; }
    void setTitle(const QString&) override {}
    void setMessage(const QString&) override {}
    void showHelp() override { page = u"help"_qs; }
    void showEnterPassword() override { page = u"enter"_qs; }
    void showSetPassword() override { page = u"set"_qs; }
    void showChangePassword() override { page = u"change"_qs; }
    QString oldPassword() const override { return old; }
    QString password1() const override { return first; }
    QString password2() const override { return second; }
    void showValidation(const QString&, const QString& message) override { validation = message; }
    void close() override
    {
        closed = true;
        if (onClose)
            onClose();
    }

    PasswordPresenter* presenter = nullptr;
    /// Runs as the dialog goes, before the outcome is handed on.
    std::function<void()> onClose;
    QString page, old, first, second, validation;
    bool closed = false;
};

/// A viewer that keeps what it was given.
struct RecordingViewer : QObject, IHtmlBrowser
{
    void setPresenter(AttachmentViewPresenter* shown) override { presenter = shown; }
    void setData(const AttachmentTypeEnum& shown, const QString& text, const QString& heading) override
    {
        kind = &shown;
        url = text;
        title = heading;
    }

    AttachmentViewPresenter* presenter = nullptr;
    const AttachmentTypeEnum* kind = nullptr;
    QString url, title;
};

/// A list of files that keeps its rows.
struct RecordingFileList : QObject, ILocalFilesListView
{
    void setData(const QFileInfoList& shown) override { rows = shown; }
    QString searchText() const override { return {}; }
    void setPresenter(LocalFilesListPresenter* shown) override { presenter = shown; }
    void setTitle(const QString& text) override { title = text; }

    LocalFilesListPresenter* presenter = nullptr;
    QFileInfoList rows;
    QString title;
};

/// An attachments list that keeps its title and rows; the test taps a row through `tapped`.
struct RecordingAttachmentsList : QObject, IAttachmentsView
{
    void setTitle(const QString& text) override { title = text; }
    void setAttachments(const QList<SelectItem>& shown) override { rows = shown; }
    void setAttachmentClickedCallback(std::function<void(const SelectItem&, QObject*)> callback) override
    {
        tapped = std::move(callback);
    }

    QString title;
    QList<SelectItem> rows;
    std::function<void(const SelectItem&, QObject*)> tapped;
};

/// A main window, with its navigator and contents panes, that answers the alerts and prompts of the flows from
/// scripted answers and records what it was asked and which of its steps ran, in their order. The views that need a
/// real screen are missing: a test that reaches them fails.
class RecordingWindow : public IMainWindow, public INavigator, public IContents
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
    /// Every step in its order: the overlay, the questions by their kind, the pop-over and the panes' pops.
    QStringList calls;
    std::vector<QUrl> openedUrls;
    /// The dialogs shown, newest last.
    std::vector<QObject*> dialogs;
    std::vector<ScriptedPasswordView*> passwordViews;
    /// The views that the factories made, with their presenters.
    std::vector<std::unique_ptr<QObject>> made;
    FileManagement files{[this](const QUrl& url) { return openUrl(url); }};
    QList<DialogOption> fileOptions;
    QObject* fileOptionsAnchor = nullptr;
    std::function<void(const DialogOption&)> chooseFileOption;

    QStringList kinds() const;
    const Asked* last(const QString& kind) const;

    void doMainLayout() override { calls << u"doMainLayout"_qs; }
    INavigator& navigatorUI() override { return *this; }
    IContents& contentsUI() override { return *this; }
    void showLoading() override { calls << u"showLoading"_qs; }
    void hideLoading() override { calls << u"hideLoading"_qs; }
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
    ISiteEditorView* createSiteEditorDialog() override { return missing<ISiteEditorView>("createSiteEditorDialog"); }
    ICheckInDialog* createCheckInDialog() override { return missing<ICheckInDialog>("createCheckInDialog"); }
    IApproveRejectDialog* createApproveRejectDialog(int, const QString&,
                                                    std::function<void(int, const QString&)>) override
    {
        return missing<IApproveRejectDialog>("createApproveRejectDialog");
    }
    IAttachmentsView* createAttachmentListDialog() override;
    IGlobalSettingsView* createGlobalSettings() override
    {
        return missing<IGlobalSettingsView>("createGlobalSettings");
    }
    IListDetailsDialog* createListSettingsDialog() override
    {
        return missing<IListDetailsDialog>("createListSettingsDialog");
    }
    IAboutUsView* createAboutUsDialog() override { return missing<IAboutUsView>("createAboutUsDialog"); }
    IHtmlBrowser* createHtmlBrowser() override;
    ILocalFilesListView* createSelectLocalFileDialog() override;
    IOffice365LoginView* createOffice365LoginView() override
    {
        return missing<IOffice365LoginView>("createOffice365LoginView");
    }
    void showDialog(QObject* view, bool = false) override { dialogs.push_back(view); }
    void hideDialog() override { dialogs.pop_back(); }
    /// Records the options and keeps the callback for the test to choose with.
    void showAttachmentsPopOver(const QList<DialogOption>& options, QObject* anchor,
                                std::function<void(const DialogOption&)> callback) override
    {
        fileOptions = options;
        fileOptionsAnchor = anchor;
        chooseFileOption = std::move(callback);
    }
    bool openUrl(const QUrl& url) override;
    IFileManagment& fileManagement() override { return files; }
    void showSyncNotification() override {}
    void hideSyncNotification() override {}
    void showNavigationPopOver(QObject*) override { calls << u"showPopOver"_qs; }
    void hideNavigationPopOver() override { calls << u"hidePopOver"_qs; }

    // INavigator and IContents
    void setPresenter(AppController*) override {}
    ISitesView* createSitesView() override { return missing<ISitesView>("createSitesView"); }
    void showSitesView() override { calls << u"showSitesView"_qs; }
    IListsView2* createListsView2() override { return missing<IListsView2>("createListsView2"); }
    void pushListsView(IListsView2*) override { calls << u"pushListsView"_qs; }
    void popListsView() override { calls << u"popListsView"_qs; }
    void clear() override { calls << u"clear"_qs; }
    void popView() override { calls << u"popView"_qs; }
    ILocalFilesListView* createLocalFilesListView() override
    {
        return missing<ILocalFilesListView>("createLocalFilesListView");
    }
    void showLocalFilesListView(ILocalFilesListView*) override { calls << u"showLocalFilesListView"_qs; }
    IItemsView* createItemsView() override { return missing<IItemsView>("createItemsView"); }
    void pushItemsView(IItemsView*, bool) override { calls << u"pushItemsView"_qs; }
    IShowItemView* createShowItemView() override { return missing<IShowItemView>("createShowItemView"); }
    void pushShowItemView(IShowItemView*) override { calls << u"pushShowItemView"_qs; }

protected:
    static void missing(const char* what);
    /// A view that the flow should not have asked for: the test fails, and the flow gets none.
    template<typename View>
    static View* missing(const char* what)
    {
        missing(what);
        return nullptr;
    }
};

} // namespace kelvane
