#include "RecordingWindow.h"

#include <gtest/gtest.h>

namespace kelvane {

void RecordingWindow::missing(const char* what)
{
    ADD_FAILURE() << "the flow asked the window for " << what;
}

QStringList RecordingWindow::kinds() const
{
    QStringList kinds;
    for (const Asked& question : asked)
        kinds << question.kind;
    return kinds;
}

const RecordingWindow::Asked* RecordingWindow::last(const QString& kind) const
{
    for (auto it = asked.crbegin(); it != asked.crend(); ++it) {
        if (it->kind == kind)
            return &*it;
    }
    return nullptr;
}

INavigator& RecordingWindow::navigatorUI()
{
    missing("navigatorUI");
    std::abort();
}

IContents& RecordingWindow::contentsUI()
{
    missing("contentsUI");
    std::abort();
}

void RecordingWindow::showAlert(const QString& title, const QString& message, std::function<void()> closed)
{
    asked.push_back({u"alert"_qs, title, message, {}});
    if (closed)
        closed();
}

void RecordingWindow::showOkCancelAlert(const QString& title, const QString& message, std::function<void()> okCallback)
{
    showOkCancelAlertWithCancelCallback(title, message, std::move(okCallback), {});
}

void RecordingWindow::showOkCancelAlertWithCancelCallback(const QString& title, const QString& message,
                                                          std::function<void()> okCallback,
                                                          std::function<void()> cancelCallback)
{
    asked.push_back({u"okCancel"_qs, title, message, {}});
    if (okCancelAnswers.empty()) {
        ADD_FAILURE() << "no answer for the question " << message.toStdString();
        return;
    }
    const bool ok = okCancelAnswers.front();
    okCancelAnswers.pop_front();
    if (ok && okCallback)
        okCallback();
    else if (!ok && cancelCallback)
        cancelCallback();
}

void RecordingWindow::showMultpleButtonsAlert(const QString& title, const QString& message,
                                              const QStringList& labelButtons,
                                              std::function<void(const QString&)> callBack, const QString&)
{
    asked.push_back({u"buttons"_qs, title, message, labelButtons});
    if (buttonAnswers.empty())
        return; // left open
    const std::optional<QString> pressed = buttonAnswers.front();
    buttonAnswers.pop_front();
    if (pressed && callBack)
        callBack(*pressed);
}

void RecordingWindow::showPrompt(const QString& title, const QString& message, const QString&, const QString& text,
                                 std::function<void(const QString&)> callback)
{
    asked.push_back({u"prompt"_qs, title, message, {text}});
    if (promptAnswers.empty()) {
        ADD_FAILURE() << "no answer for the prompt " << message.toStdString();
        return;
    }
    const std::optional<QString> entered = promptAnswers.front();
    promptAnswers.pop_front();
    if (entered && callback)
        callback(*entered);
}

bool RecordingWindow::openUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    return true;
}

IPasswordView* RecordingWindow::passwordDialog()
{
    passwordViews.push_back(new ScriptedPasswordView);
    made.emplace_back(passwordViews.back());
    return passwordViews.back();
}

ISiteEditorView* RecordingWindow::createSiteEditorDialog()
{
    missing("createSiteEditorDialog");
    return nullptr;
}

IGlobalSettingsView* RecordingWindow::createGlobalSettings()
{
    missing("createGlobalSettings");
    return nullptr;
}

IListDetailsDialog* RecordingWindow::createListSettingsDialog()
{
    missing("createListSettingsDialog");
    return nullptr;
}

IAboutUsView* RecordingWindow::createAboutUsDialog()
{
    missing("createAboutUsDialog");
    return nullptr;
}

IHtmlBrowser* RecordingWindow::createHtmlBrowser()
{
    auto* viewer = new RecordingViewer;
    made.emplace_back(viewer);
    return viewer;
}

IAttachmentsView* RecordingWindow::createAttachmentListDialog()
{
    auto* list = new RecordingAttachmentsList;
    made.emplace_back(list);
    return list;
}

ILocalFilesListView* RecordingWindow::createSelectLocalFileDialog()
{
    auto* list = new RecordingFileList;
    made.emplace_back(list);
    return list;
}

IOffice365LoginView* RecordingWindow::createOffice365LoginView()
{
    missing("createOffice365LoginView");
    return nullptr;
}

} // namespace kelvane
