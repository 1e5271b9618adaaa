// The flows of documents, attachments, addresses, HTML texts and local files.

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/enums/Enum.h"
#include "domain/util/Utilities.h"
#include "presenters/files/AttachmentViewPresenter.h"
#include "presenters/files/LocalFilesListPresenter.h"
#include "presenters/files/SharedFiles.h"
#include "shell/AppController.h"
#include "shell/IMainWindow.h"
#include "shell/files/FilesController.h"
#include "shell/files/SystemLinks.h"
#include "shell/host/Android.h"

#include <QDir>

namespace kelvane {

// Creates the files controller and registers the file events. The controller has to exist before
// the first `OPEN_FILE`, whose handler uses it without a check.
void AppController::registerFileFlows()
{
    _filesController = std::make_unique<FilesController>(_mainWindow, _mainWindow.fileManagement());
    handleEvent(AppEvent::SHOW_PROMPT, [this](const auto& p) {
        _mainWindow.showPrompt(p.title, p.message, p.prompt, p.text, p.textCallBack);
    });
    // With no anchor passed, addresses and HTML texts open in the viewer and not as file options.
    // A selected local file passes its button along, so it gets the options whenever there is one.
    handleEvent(AppEvent::URL_SELECTED,
                [this](const auto& p) { showAttachment(p.url, p.title, AttachmentTypeEnum::URL, nullptr); });
    handleEvent(AppEvent::HTML_CONTENT_SELECTED,
                [this](const auto& p) { showAttachment(p.html, p.title, AttachmentTypeEnum::HTMLCONTENT, nullptr); });
    handleEvent(AppEvent::OPEN_FILE, [this](const auto& p) { _filesController->openFile(p.nativePath); });
    handleEvent(AppEvent::SHOW_LOCAL_FILES, [this](const auto&) { showLocalFiles(); });
    handleEvent(AppEvent::LOCAL_FILE_SELECTED, [this](const auto& p) {
        if (p.file)
            showAttachment(p.file->absoluteFilePath(), p.file->fileName(), AttachmentTypeEnum::FILE_FROM_LOCAL_FILES,
                           p.button);
    });
    handleEvent(AppEvent::SHOW_LOCAL_FILES_DIALOG,
                [this](const auto& p) { showFilePicker(p, _dm.getLocalFileItems(), localized(u"localFiles"_qs)); });
    handleEvent(AppEvent::SHOW_FILE_CHOOSER, [this](const auto& p) {
        // Only what a person put there: no folders, no hidden files, and not the host's port file.
        const QDir shared(SharedFiles::folder());
        // Stays empty when the shared folder does not exist; the picker then still opens, with no
        // files in it.
        QFileInfoList files;
        if (shared.exists()) {
            for (const QFileInfo& file : shared.entryInfoList(QDir::Files, QDir::Unsorted)) {
                // Both paths are made absolute before they are compared, so a port file path given
                // in relative form still matches.
                if (file.absoluteFilePath() != QFileInfo(Android::portFilePath()).absoluteFilePath())
                    files.append(file);
            }
        }
        showFilePicker(p, files, localized(u"sdCard"_qs));
    });
}

// Settles what is to be shown, then either shows it at once or downloads it first. Without a name
// the item itself is meant: a wiki page gives its HTML field and a link its address, both without
// a download, and other items their document. With a name, the attachment of that title is
// downloaded.
void AppController::onAttachmentClicked(const KelvaneItemPtr& item, const std::optional<QString>& attachmentName,
                                        QObject* displayObject)
{
    if (!item)
        return;
    const KelvaneListPtr list = item->list();
    KelvaneAttachmentPtr attachment;
    QString name;
    if (!attachmentName) {
        const QString title = item->title.value_or(QString());
        if (item->isWiki()) {
            showAttachment(item->getFieldValue(u"ows_WikiField"_qs).toString(), title, AttachmentTypeEnum::HTMLCONTENT,
                           nullptr);
            return;
        }
        if (list && list->isLinkLibrary()) {
            const QString link = item->getFieldValue(u"ows_URL"_qs).toString();
            // The field keeps address and description in one value, so only the address part is
            // passed on; the title shown is the item's.
            showAttachment(Utilities::splitUrlValue(link).url, title, AttachmentTypeEnum::URL, nullptr);
            return;
        }
        // Applies to documents only: an item without a list, or with a list whose template id is
        // 0, has nothing to download here. Named attachments do not pass this test.
        if (!list || list->templateId() == 0)
            return;
        name = title;
    } else {
        attachment = item->getAttachment(*attachmentName);
        name = *attachmentName;
    }

    // Both outcomes have to end the overlay: the success callback hides it itself, and on failure
    // `showErrorAlert` does.
    showBusy();
    // The tapped control may be destroyed while the download runs. The pointer is then null, and
    // `showAttachment` opens the viewer instead of pointing the options at a dead object.
    QPointer<QObject> anchor(displayObject);
    _dm.download(item,
                 ownedBy(this,
                         [this, name, anchor](const std::optional<QString>& path) {
                             hideBusy();
                             if (path)
                                 showAttachment(*path, name, AttachmentTypeEnum::FILE_FROM_ITEM, anchor.data());
                         }),
                 ownedBy(this, [this](const DataManagerError& failure) { showErrorAlert(failure.clone()); }), {},
                 attachment);
}

// Kinds are compared by address, not by value, so callers have to pass the `AttachmentTypeEnum`
// constants themselves; a copy of `URL` would slip past the address check. The check comes first,
// before a presenter exists, and so covers both the options and the viewer.
void AppController::showAttachment(const QString& content, const QString& title, const AttachmentTypeEnum& kind,
                                   QObject* displayObject)
{
    // Addresses come from servers: the viewer shows the web and nothing else.
    if (&kind == &AttachmentTypeEnum::URL && !SystemLinks::isWebAddress(QUrl(content))) {
        _mainWindow.showAlert(localized(u"unsafeAddress.title"_qs), localized(u"unsafeAddress.message"_qs, {content}));
        return;
    }
    if (displayObject) {
        // The options need no browser, hence the null viewer. The options are read after
        // `prepare`, and the guard covers a choice made when the presenter is already gone.
        auto* presenter = new AttachmentViewPresenter(nullptr, _dm, content, kind, title, _bus, false, displayObject);
        presenter->prepare({});
        QPointer<AttachmentViewPresenter> guard(presenter);
        _mainWindow.showAttachmentsPopOver(presenter->getAttachmentOptions(), displayObject,
                                           [guard](const DialogOption& option) {
                                               if (guard)
                                                   guard->attachmentOptionsPopOverCallBack(option);
                                           });
        return;
    }
    IHtmlBrowser* viewer = _mainWindow.createHtmlBrowser();
    QObject* viewerObject = dynamic_cast<QObject*>(viewer);
    auto* presenter = new AttachmentViewPresenter(viewer, _dm, content, kind, title, _bus, true, viewerObject);
    viewer->setPresenter(presenter);
    presenter->prepare({});
    // Unlike the dialogs that wait for the callback of `prepare`, the viewer is shown at once.
    _mainWindow.showDialog(viewerObject, true);
}

// Shows the local files as a screen of the contents pane. It is on neither `_itemsStack` nor
// `_contentsStack`, which is why Cancel calls `popView` directly: `goBackInContents` would drop
// the entry of another screen.
void AppController::showLocalFiles()
{
    IContents& contents = _mainWindow.contentsUI();
    ILocalFilesListView* view = contents.createLocalFilesListView();
    // On the screen, Cancel goes back to where the person came from.
    auto* presenter = new LocalFilesListPresenter(
        _bus, _dm.getLocalFileItems(), *view, std::nullopt, localized(u"localFiles"_qs),
        ownedBy(this, [this] { _mainWindow.contentsUI().popView(); }), dynamic_cast<QObject*>(view));
    presenter->prepare([this, view] {
        _mainWindow.contentsUI().showLocalFilesListView(view);
        // As a list's items do, the files take the place of the navigator's pop-over.
        hideNavigationPopOver();
    });
}

// Lets a person pick one file for the caller that sent `request`. The presenter gets a dispatcher
// of its own in place of `_bus`, where the same event would reach the handler that calls
// `showAttachment`.
void AppController::showFilePicker(const AppEvent::Payload& request, const QFileInfoList& files, const QString& title)
{
    ILocalFilesListView* view = _mainWindow.createSelectLocalFileDialog();
    QObject* viewObject = dynamic_cast<QObject*>(view);
    // The choice goes to the caller alone, so it opens no file options.
    auto* picker = new EventDispatcher(viewObject);
    // The callback is copied into the listener because `request` is only a reference and may be
    // gone when the choice is made. The dialog closes even if there is no callback or no file;
    // Cancel closes it without calling back.
    picker->addEventListener<AppEvent>(AppEvent::LOCAL_FILE_SELECTED, picker,
                                       [this, callBack = request.fileCallBack](const AppEvent& event) {
                                           if (callBack && event.payload().file)
                                               callBack(*event.payload().file);
                                           _mainWindow.hideDialog();
                                       });
    auto* presenter = new LocalFilesListPresenter(*picker, files, *view, request.extensionFilter, title,
                                                  ownedBy(this, [this] { _mainWindow.hideDialog(); }), viewObject);
    presenter->prepare([this, viewObject] { _mainWindow.showDialog(viewObject); });
}

} // namespace kelvane
