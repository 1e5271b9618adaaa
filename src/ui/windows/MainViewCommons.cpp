/*
 * Supplies the application's windows: alerts, prompts, dialogs, the loading overlay and pop-over
 * requests, and starts the controller that uses them. Alerts and prompts build their content, then
 * openFrame() wraps it in a ModalView and announces it by signal for the layout to show. The
 * create functions differ: they return a dialog owned by this object without opening a frame. The
 * stage size kept by stageResized() feeds the sizes computed here, so it has to be reported before
 * a window is opened for them to fit.
 */
#include "ui/windows/MainViewCommons.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/editing/GlobalEditorPresenter.h"
#include "presenters/icons/Utils.h"
#include "shell/AppController.h"
#include "shell/BackButtonManager.h"
#include "shell/host/Android.h"
#include "ui/controls/SystemHandler.h"
#include "ui/dialogs/AboutUsDialog.h"
#include "ui/dialogs/AlertContents.h"
#include "ui/dialogs/ApproveRejectDialog.h"
#include "ui/dialogs/AttachmentsListDialog.h"
#include "ui/dialogs/BrowserView.h"
#include "ui/dialogs/CheckInDialog.h"
#include "ui/dialogs/CustomLoginDialog.h"
#include "ui/dialogs/GlobalSettingsDialog.h"
#include "ui/dialogs/ListSettingsForm.h"
#include "ui/dialogs/PasswordDialog.h"
#include "ui/screens/LocalFilesView.h"

#include <QSize>

namespace kelvane {

namespace {
const QUrl alertLayout(u"qrc:/qt-project.org/imports/Kelvane/Ui/dialogs/AlertLayout.qml"_qs);
const QUrl multiButtonLayout(u"qrc:/qt-project.org/imports/Kelvane/Ui/dialogs/MultiButtonAlertLayout.qml"_qs);
const QUrl promptLayout(u"qrc:/qt-project.org/imports/Kelvane/Ui/dialogs/PromptDialogLayout.qml"_qs);

/// The size kinds of a dialog's frame on a tablet, by width and by height.
void sizeDialog(QObject* dialog, const QString& widthKind, const QString& heightKind)
{
    // Set by name through the property system, so one helper serves dialogs of unrelated classes;
    // a class that does not declare the property gets it as a dynamic one.
    dialog->setProperty("dialogWidthKind", widthKind);
    dialog->setProperty("dialogHeightKind", heightKind);
}
} // namespace

MainViewCommons::MainViewCommons(BackButtonManager& backKeys, int densityClass, QObject* parent)
    : QObject(parent)
    , _backKeys(backKeys)
    , _densityClass(densityClass)
    , _files([](const QUrl& url) { return SystemHandler::open(url); })
{}

// Defaulted here rather than in a header because AppController is a complete type at this point,
// which destroying the owned controller requires.
MainViewCommons::~MainViewCommons() = default;

void MainViewCommons::initializeApp()
{
    // A back key that no screen or dialog takes does nothing; everything registered later comes first.
    _backKeys.addEventListener(this, [] {});
    // Files open through the native host once it has answered this ping; until then through the system's handler.
    Android::Init();
    // Construction and start are two steps, so _ac already holds the controller when go() runs and
    // may call back into this object.
    _ac = std::make_unique<AppController>(*this);
    _ac->go();
}

void MainViewCommons::stageResized(int width, int height)
{
    if (width == _stageWidth && height == _stageHeight)
        return;
    // Both values are stored before anyone is told, so that listeners of either notification read
    // the new size.
    _stageWidth = width;
    _stageHeight = height;
    stageChangedEvent();
    Q_EMIT stageChanged();
}

void MainViewCommons::showLoading()
{
    _loading = true;
    // While the overlay shows, the back key does nothing.
    _backKeys.addEventListener(&_loadingKeys, [] {});
    Q_EMIT loadingChanged();
}

void MainViewCommons::hideLoading()
{
    _loading = false;
    // The overlay's listener has its own key, _loadingKeys, so removing it leaves the do-nothing
    // listener that initializeApp() registered under this object.
    _backKeys.removeEventListener(&_loadingKeys);
    Q_EMIT loadingChanged();
}

void MainViewCommons::showSyncNotification()
{
    _syncNotification = true;
    Q_EMIT syncNotificationChanged();
}

void MainViewCommons::hideSyncNotification()
{
    _syncNotification = false;
    Q_EMIT syncNotificationChanged();
}

ModalView* MainViewCommons::openFrame(ModalView::Settings settings)
{
    // The frame is a child of this object. Directly connected handlers of frameOpened run before
    // the function returns, so a caller's own frame pointer is still unset while they run.
    auto* frame = new ModalView(std::move(settings), _backKeys, this);
    Q_EMIT frameOpened(frame);
    return frame;
}

QSize MainViewCommons::alertSize() const
{
    return {Utils::getModalViewWidth(_stageWidth, Utils::MODAL_SIZE_SMALL),
            Utils::getModalViewHeight(_stageHeight, Utils::MODAL_SIZE_SMALL)};
}

QSize MainViewCommons::promptSize() const
{
    return {Utils::getModalViewWidth(_stageWidth, Utils::MODAL_SIZE_SMALL),
            Utils::getModalViewHeight(_stageHeight, Utils::MODAL_SIZE_LONG_TEXT_ALERT_DIALOG)};
}

int MainViewCommons::adjustDialogWidth(int width) const
{
    // A lower bound, never an upper one. With a density class of 240 and a stage 1000 wide it is
    // min(980, 460) = 460, so a width of 300 becomes 460 and 600 stays. On a stage 400 wide it is
    // min(380, 460) = 380. A density class of 160 gives 306 after truncation, if the stage has
    // room for it.
    const int minimum = int(std::min(double(_stageWidth - 20), 460.0 * _densityClass / 240));
    return std::max(width, minimum);
}

void MainViewCommons::showAlert(const QString& title, const QString& message, std::function<void()> closed)
{
    // The content needs its callbacks before the frame around it exists. They therefore share this
    // holder, which is filled once openFrame() returns; the QPointer inside turns null if the
    // frame is destroyed first. The other alerts and the prompts use the same arrangement.
    auto frame = std::make_shared<QPointer<ModalView>>();
    auto* alert = new Alert(message, false,
                            [frame, closed] {
                                // This alert closes its frame first and then calls back, whereas
                                // the alerts with several buttons and the prompts call back first.
                                if (*frame)
                                    (*frame)->closeView();
                                if (closed)
                                    closed();
                            },
                            {});
    const QSize size = alertSize();
    *frame = openFrame(
        {.content = alert, .contentUrl = alertLayout, .title = title, .width = size.width(), .height = size.height()});
}

void MainViewCommons::showOkCancelAlert(const QString& title, const QString& message, std::function<void()> okCallback)
{
    // With an empty cancel callback, cancelling just closes the frame.
    showOkCancelAlertWithCancelCallback(title, message, std::move(okCallback), {});
}

void MainViewCommons::showOkCancelAlertWithCancelCallback(const QString& title, const QString& message,
                                                          std::function<void()> okCallback,
                                                          std::function<void()> cancelCallback)
{
    auto frame = std::make_shared<QPointer<ModalView>>();
    auto* alert = new Alert(
        message, true,
        [frame, okCallback] {
            // The callback runs while the frame is still open. It may lead to the frame's
            // destruction, so the pointer is tested after it and not before.
            if (okCallback)
                okCallback();
            if (*frame)
                (*frame)->closeView();
        },
        [frame, cancelCallback] {
            if (cancelCallback)
                cancelCallback();
            if (*frame)
                (*frame)->closeView();
        });
    const QSize size(Utils::getModalViewWidth(_stageWidth, Utils::MODAL_SIZE_SMALL),
                     Utils::getModalViewHeight(_stageHeight, Utils::MODAL_SIZE_SMALL));
    *frame = openFrame({.content = alert,
                        .contentUrl = alertLayout,
                        .title = title,
                        .width = adjustDialogWidth(size.width()),
                        .height = size.height()});
}

void MainViewCommons::showMultpleButtonsAlert(const QString& title, const QString& message,
                                              const QStringList& labelButtons,
                                              std::function<void(const QString&)> callBack,
                                              const QString& cancelButtonText)
{
    auto frame = std::make_shared<QPointer<ModalView>>();
    auto* alert = new MultiButtonAlert(
        message, labelButtons, cancelButtonText,
        [frame, callBack](const QString& label) {
            // The caller learns which button was pressed from its label, so two buttons with equal
            // labels could not be told apart. The cancel button has a separate handler below that
            // closes the frame without calling back.
            if (callBack)
                callBack(label);
            if (*frame)
                (*frame)->closeView();
        },
        [frame] {
            if (*frame)
                (*frame)->closeView();
        });
    *frame = openFrame({.content = alert,
                        .contentUrl = multiButtonLayout,
                        .title = title,
                        .width = adjustDialogWidth(Utils::getModalViewWidth(_stageWidth, Utils::MODAL_SIZE_MEDIUM)),
                        .height = Utils::getModalViewHeight(_stageHeight, Utils::MODAL_SIZE_SMALL)});
}

void MainViewCommons::showPrompt(const QString& title, const QString& message, const QString& /*promptStr*/,
                                 const QString& text, std::function<void(const QString&)> callback)
{
    // The third argument is ignored. The given text is passed on as the prompt's text, and the
    // entry is not shown as a password.
    openPrompt(title, message, text, false, promptSize(), std::move(callback));
}

void MainViewCommons::inputPassword(const QString& title, const QString& message,
                                    std::function<void(const QString&)> callback, bool displayAsPassword)
{
    // Starts with an empty text and takes the small alert height instead of the long-text height
    // that showPrompt() uses.
    openPrompt(title, message, {}, displayAsPassword, alertSize(), std::move(callback));
}

void MainViewCommons::openPrompt(const QString& title, const QString& message, const QString& text,
                                 bool displayAsPassword, QSize size, std::function<void(const QString&)> callback)
{
    auto frame = std::make_shared<QPointer<ModalView>>();
    // Serves both as the cancel handler and as the last step after an entry. Cancelling therefore
    // never reaches the caller's callback.
    auto close = [frame] {
        if (*frame)
            (*frame)->closeView();
    };
    auto* prompt = new PromptDialog(
        message, text, displayAsPassword,
        [close, callback = std::move(callback)](const QString& entered) {
            if (callback)
                callback(entered);
            close();
        },
        close);
    *frame = openFrame({.content = prompt,
                        .contentUrl = promptLayout,
                        .title = title,
                        .width = size.width(),
                        .height = size.height()});
}

IPasswordView* MainViewCommons::passwordDialog()
{
    // The dialog receives functions for showing itself, showing a message and closing. No frame
    // exists until it calls the first of them, which is why the frame is kept in a member rather
    // than in a local holder.
    auto* dialog = new PasswordDialog(
        [this](PasswordDialog* shown) {
            const bool wide = landscape() || isTablet();
            // A landscape stage of 1280 by 800 gives max(420, 704) = 704 by min(720, 420) = 420. A
            // portrait phone of 400 by 800 gives min(360, 400) = 360 by min(720, 560) = 560. The
            // margins of 40 and 80 win on small stages: 600 by 400 in landscape gives 420 by 320.
            const int width = std::min(_stageWidth - 40, wide ? std::max(420, _stageWidth * 55 / 100) : _stageWidth);
            const int height = std::min(_stageHeight - 80, wide ? 420 : _stageHeight * 70 / 100);
            _passwordFrame = openFrame(
                {.content = shown, .contentUrl = shown->layoutUrl(), .title = {}, .width = width, .height = height});
        },
        [this](const QString& title, const QString& message) { showAlert(title, message); },
        [this] {
            if (_passwordFrame)
                _passwordFrame->closeView();
        },
        this);
    return dialog;
}

ICheckInDialog* MainViewCommons::createCheckInDialog()
{
    auto* dialog = new CheckInDialog([this] { hideDialog(); }, this);
    sizeDialog(dialog, Utils::MODAL_SIZE_SMALL, Utils::MODAL_SIZE_MEDIUM);
    return dialog;
}

IApproveRejectDialog* MainViewCommons::createApproveRejectDialog(int status, const QString& comment,
                                                                 std::function<void(int, const QString&)> callback)
{
    auto* dialog = new ApproveRejectDialog(this);
    sizeDialog(dialog, Utils::MODAL_SIZE_MEDIUM, Utils::MODAL_SIZE_MEDIUM);
    dialog->setCloseCallBack([this] { hideDialog(); });
    dialog->setCallBack(std::move(callback));
    dialog->setComment(comment);
    // The choices come from the shared editor presenter, while the status, comment and callback
    // come from the caller.
    dialog->setOptions(GlobalEditorPresenter::getInstance().getApproveRejectOptions());
    dialog->setItemStatus(status);
    return dialog;
}

IAttachmentsView* MainViewCommons::createAttachmentListDialog()
{
    auto* dialog = new AttachmentsListDialog([this] { hideDialog(); }, this);
    sizeDialog(dialog, Utils::MODAL_SIZE_MEDIUM, Utils::MODAL_SIZE_SMALL);
    return dialog;
}

IGlobalSettingsView* MainViewCommons::createGlobalSettings()
{
    auto* dialog = new GlobalSettingsDialog(this);
    sizeDialog(dialog, Utils::MODAL_SIZE_MEDIUM, Utils::MODAL_SIZE_MEDIUM);
    return dialog;
}

IListDetailsDialog* MainViewCommons::createListSettingsDialog()
{
    auto* dialog = new ListSettingsForm(this);
    sizeDialog(dialog, Utils::MODAL_SIZE_MEDIUM, Utils::MODAL_SIZE_MEDIUM);
    return dialog;
}

IAboutUsView* MainViewCommons::createAboutUsDialog()
{
    auto* dialog = new AboutUsDialog(this);
    sizeDialog(dialog, Utils::MODAL_SIZE_MEDIUM, Utils::MODAL_SIZE_MEDIUM);
    return dialog;
}

IHtmlBrowser* MainViewCommons::createHtmlBrowser()
{
    auto* browser = new BrowserView(this);
    // Closing goes through hideDialog(), as for the check-in, approval and attachment dialogs, but
    // no size kinds are set for the browser.
    browser->setCloseCallBack([this] { hideDialog(); });
    return browser;
}

ILocalFilesListView* MainViewCommons::createSelectLocalFileDialog()
{
    auto* dialog = new LocalFilesView(this);
    sizeDialog(dialog, Utils::MODAL_SIZE_MEDIUM, Utils::MODAL_SIZE_MEDIUM);
    return dialog;
}

IOffice365LoginView* MainViewCommons::createOffice365LoginView()
{
    return new CustomLoginDialog(this);
}

void MainViewCommons::showAttachmentsPopOver(const QList<DialogOption>& options, QObject* anchor,
                                             std::function<void(const DialogOption&)> callback)
{
    // The request belongs to this object but normally goes earlier, when its closed() is called.
    // If nothing reports the closing, it stays until this object is destroyed.
    Q_EMIT fileOptionsOpened(new FileOptionsRequest(options, anchor, std::move(callback), this));
}

bool MainViewCommons::openUrl(const QUrl& url)
{
    // Goes straight to the system's handler, without passing through _files, and returns that
    // handler's result.
    return SystemHandler::open(url);
}

} // namespace kelvane
