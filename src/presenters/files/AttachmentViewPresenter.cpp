/*
 * Prepares an attachment for the viewer or for a pop-over menu and carries out the menu's choices.
 * Preparing fixes _finalUrl, from which opening and copying take their file, so it has to come
 * before them. A copy to the shared folder runs from the name prompt through the name check and,
 * if the file exists, a question about replacing it, to the copy itself. Alerts, prompts and open
 * requests leave as events on the bus; their answers come back through callbacks bound to this
 * presenter.
 */
#include "presenters/files/AttachmentViewPresenter.h"

#include "base/errors/ErrorBase.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "presenters/base/AppEvent.h"
#include "presenters/files/SharedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kelvane {

// Keeps the address of kind, not a copy, so the caller must pass one of the shared enum constants.
AttachmentViewPresenter::AttachmentViewPresenter(IHtmlBrowser* view, IDataManager& dataManager, QString attachment,
                                                 const AttachmentTypeEnum& kind, QString title, EventDispatcher& bus,
                                                 bool viewAttached, QObject* parent)
    : PresenterBase(bus, false, parent)
    , _view(view)
    , _dataManager(dataManager)
    , _attachment(std::move(attachment))
    , _kind(&kind)
    , _title(std::move(title))
    , _viewAttached(viewAttached)
{}

// Kinds are compared by address, which works because each constant is a single object.
bool AttachmentViewPresenter::isFile() const
{
    return _kind == &AttachmentTypeEnum::FILE_FROM_ITEM || _kind == &AttachmentTypeEnum::FILE_FROM_LOCAL_FILES;
}

void AttachmentViewPresenter::concretePrepare(std::function<void()> done)
{
    // The callback runs before the address is set, so it cannot count on finalUrl.
    done();
    _finalUrl = isFile() ? QUrl::fromLocalFile(QFileInfo(_attachment).absoluteFilePath()).toString() : _attachment;
    if (_view)
        _view->setData(*_kind, _finalUrl, _title);
}

// Turns the file URL back into a native path. It is empty before prepare and for a web address, so
// it suits the file kinds only.
QString AttachmentViewPresenter::sourcePath() const
{
    return QUrl(_finalUrl).toLocalFile();
}

void AttachmentViewPresenter::onOpenFileRequested()
{
    dispatch(AppEvent::openFile(_finalUrl));
}

QList<DialogOption> AttachmentViewPresenter::getAttachmentOptions() const
{
    QList<DialogOption> options{
        {localized(u"attachmentsOptionsDialog.openWithDefaultApplication"_qs), OPEN_WITH_DEFAULT_APPLICATION},
        {localized(u"attachmentsOptionsDialog.CopyToSharedFiles"_qs) + u' '
             + localized(u"attachmentsOptionsDialog.CopyToSharedFiles.help"_qs),
         COPY_TO_SHARED_FILES}};
    // A local file is in the local files already.
    if (_kind != &AttachmentTypeEnum::FILE_FROM_LOCAL_FILES)
        options.append({localized(u"attachmentsOptionsDialog.CopyToLocalFiles"_qs), COPY_TO_LOCAL_FILES});
    return options;
}

void AttachmentViewPresenter::onAddressRefused(const QString& address)
{
    dispatch(
        AppEvent::urgentAlert(localized(u"unsafeAddress.title"_qs), localized(u"unsafeAddress.message"_qs, {address})));
}

void AttachmentViewPresenter::attachmentOptionsPopOverCallBack(const DialogOption& option)
{
    if (option.value == OPEN_WITH_DEFAULT_APPLICATION)
        dispatch(AppEvent::openFile(_finalUrl));
    else if (option.value == COPY_TO_SHARED_FILES)
        askSharedCopyName();
    else if (option.value == COPY_TO_LOCAL_FILES && _kind != &AttachmentTypeEnum::FILE_FROM_LOCAL_FILES)
        dispatch(AppEvent::okCancelAlert(localized(u"attachmentsOptionsDialog.CopyToLocalFiles"_qs),
                                         localized(u"attachmentsOptionsDialog.message"_qs),
                                         ownedBy(this, &AttachmentViewPresenter::copyToLocalFiles)));
}

void AttachmentViewPresenter::askSharedCopyName()
{
    dispatch(AppEvent::showPrompt(localized(u"saveInSharedFolder.title"_qs), localized(u"saveInSharedFolder.help"_qs),
                                  localized(u"saveInSharedFolder.prompt"_qs), QFileInfo(sourcePath()).fileName(),
                                  ownedBy(this, &AttachmentViewPresenter::copyToSharedFiles)));
}

void AttachmentViewPresenter::copyToSharedFiles(const QString& entered)
{
    const QString name = entered.trimmed();
    // An empty or blank name ends the copy without a message.
    if (name.isEmpty())
        return;
    // A name is one file of the shared folder, never a way out of it.
    if (!SharedFiles::isSingleComponent(name)) {
        dispatch(AppEvent::urgentAlert(localized(u"saveInSharedFolder.title"_qs),
                                       localized(u"fileName.notOneName"_qs, {name})));
        return;
    }
    const QString source = sourcePath();
    // The extension is settled before the existence check, so the question concerns the very file
    // that would be replaced.
    const QString target =
        SharedFiles::withSourceExtension(SharedFiles::folder() + u'/' + name, QFileInfo(source).fileName());
    if (QFileInfo::exists(target)) {
        // The answer comes later; the target travels with the callback, so the file replaced is
        // the one that was asked about.
        dispatch(AppEvent::okCancelAlert(localized(u"fileExistsDialog.title"_qs),
                                         localized(u"fileExistsDialog.message"_qs, {QFileInfo(target).fileName()}),
                                         ownedBy(this, [this, target] { copyToShared(target); })));
        return;
    }
    copyToShared(target);
}

// Replaces an existing target without asking, so callers settle that first. A thrown error ends in
// an alert with its number and message: errorID 12 with the message disk full reads Unknown error
// 12 disk full.
void AttachmentViewPresenter::copyToShared(const QString& target)
{
    try {
        SharedFiles::replaceFile(sourcePath(), target);
    } catch (const ErrorBase& failure) {
        // Nothing was copied, so no success is told.
        dispatch(
            AppEvent::urgentAlert(localized(u"attachmentsOptionsDialog.CopyToSharedFiles"_qs),
                                  u"Unknown error "_qs + QString::number(failure.errorID) + u' ' + failure.message));
        return;
    }
    dispatch(AppEvent::urgentAlert(localized(u"attachmentsOptionsDialog.CopyToSharedFiles"_qs),
                                   localized(u"fileCopy.saveSucceed"_qs)));
}

void AttachmentViewPresenter::copyToLocalFiles()
{
    // The data manager reports through callbacks. The failure is cloned because the reference is
    // merely lent to the callback.
    _dataManager.copyToLocalfiles(
        sourcePath(),
        ownedBy(this,
                [this](const QString&) {
                    dispatch(AppEvent::urgentAlert(localized(u"attachmentsOptionsDialog.CopyToLocalFiles"_qs),
                                                   u"Save Succeed"_qs));
                }),
        {}, ownedBy(this, [this](const DataManagerError& failure) { error(failure.clone()); }));
}

} // namespace kelvane
