/*
 * Answers the questions of a flow from scripted queues, in place of a user. A question is first
 * added to `asked` and `calls`, then its answer is taken from the front of the matching queue and
 * the callback runs before the function returns. A flow that asks several things in a row
 * therefore runs through in one call, with its questions recorded in order. An OK/Cancel question
 * or a prompt without an answer fails the test, while a multi-button alert is just left open. The
 * views made here belong to `made`, and callers get plain pointers.
 */
#include "RecordingWindow.h"

#include <gtest/gtest.h>

namespace kelvane {

// The failure is not fatal and nothing is thrown: the flow goes on, and the template overload
// hands it a null view.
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

// Searches from the newest question back and gives null if there is none of that kind. The pointer
// leads into `asked`, so it must not be used after another question is recorded or the list is
// cleared.
const RecordingWindow::Asked* RecordingWindow::last(const QString& kind) const
{
    for (auto it = asked.crbegin(); it != asked.crend(); ++it) {
        if (it->kind == kind)
            return &*it;
    }
    return nullptr;
}

void RecordingWindow::showAlert(const QString& title, const QString& message, std::function<void()> closed)
{
    asked.push_back({u"alert"_qs, title, message, {}});
    calls << asked.back().kind;
    // The alert counts as closed at once, and what follows it runs inside this call.
    if (closed)
        closed();
}

void RecordingWindow::showOkCancelAlert(const QString& title, const QString& message, std::function<void()> okCallback)
{
    // With no cancel callback, a scripted Cancel uses up its answer and does nothing more.
    showOkCancelAlertWithCancelCallback(title, message, std::move(okCallback), {});
}

void RecordingWindow::showOkCancelAlertWithCancelCallback(const QString& title, const QString& message,
                                                          std::function<void()> okCallback,
                                                          std::function<void()> cancelCallback)
{
    asked.push_back({u"okCancel"_qs, title, message, {}});
    calls << asked.back().kind;
    if (okCancelAnswers.empty()) {
        ADD_FAILURE() << "no answer for the question " << message.toStdString();
        return;
    }
    const bool ok = okCancelAnswers.front();
    // Removed before the callback runs, since the callback may ask the next question, which must
    // find the next answer at the front.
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
    calls << asked.back().kind;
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
    calls << asked.back().kind;
    if (promptAnswers.empty()) {
        ADD_FAILURE() << "no answer for the prompt " << message.toStdString();
        return;
    }
    // No text means Cancel, and the callback is not called. An empty text is still OK and is
    // passed on.
    const std::optional<QString> entered = promptAnswers.front();
    promptAnswers.pop_front();
    if (entered && callback)
        callback(*entered);
}

bool RecordingWindow::openUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    // Reports success without launching anything, so flows go on as if a program had opened the
    // address.
    return true;
}

IPasswordView* RecordingWindow::passwordDialog()
{
    // Kept twice: here with its own type, for the test to fill in and inspect, and in `made`,
    // which owns it.
    passwordViews.push_back(new ScriptedPasswordView);
    made.emplace_back(passwordViews.back());
    return passwordViews.back();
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

} // namespace kelvane
