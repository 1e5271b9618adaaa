/*
 * Copies a document into the shared folder and has another program open the copy. openFile works
 * out source and target, openOrAsk decides whether the target may be written, and openStep copies,
 * opens and then offers deletion. When a different file is in the way, renameStep asks for a name
 * and goes back to openOrAsk, so the two can alternate until a name fits or the user gives up.
 * Every step passes its paths along in the callbacks, so no document is remembered in the object.
 */
#include "shell/files/FilesController.h"

#include "base/errors/ErrorBase.h"
#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/settings/GlobalSettingsManager.h"
#include "domain/util/Utilities.h"
#include "presenters/files/SharedFiles.h"
#include "shell/IMainWindow.h"

#include <QFile>
#include <QUrl>

namespace kelvane {

FilesController::FilesController(IMainWindow& mainWindow, IFileManagment& files, QObject* parent)
    : QObject(parent)
    , _mainWindow(mainWindow)
    , _files(files)
{}

QString FilesController::targetFor(const QString& name, const QString& source) const
{
    return SharedFiles::withSourceExtension(_files.resolvePath(name).filePath(), QFileInfo(source).fileName());
}

void FilesController::openFile(const QString& nativePath)
{
    const QUrl url(nativePath);
    const QString source = url.isLocalFile() ? url.toLocalFile() : nativePath;
    const QString name = QFileInfo(source).fileName();
    // A path that ends in a slash has no file name, and there is nothing to open.
    if (name.isEmpty())
        return;
    openOrAsk(source, name, targetFor(name, source));
}

void FilesController::openOrAsk(const QString& source, const QString& name, const QString& target)
{
    bool same = false;
    try {
        // A missing target counts as the same, since nothing would be lost; the short circuit also
        // keeps compareFiles away from a file that is not there.
        same = !QFileInfo::exists(target) || Utilities::compareFiles(source, target);
    } catch (const ErrorBase&) {
        same = false; // unreadable counts as different: the user decides
    }
    if (same) {
        openStep(source, target);
        return;
    }
    // Cancel does not end the flow but leads to the prompt for another name; cancelling that
    // prompt ends it.
    _mainWindow.showOkCancelAlertWithCancelCallback(
        localized(u"fileExistsDialog.title"_qs),
        localized(u"fileModifiedDialog.message"_qs, {QFileInfo(target).fileName()}),
        ownedBy(this, [this, source, target] { openStep(source, target); }),
        ownedBy(this, [this, source, name] { renameStep(source, name); }));
}

void FilesController::renameStep(const QString& source, const QString& name, bool sameName)
{
    // `name` stays the document's own name through all rounds. If "a.pdf" is taken and the user's
    // "b.pdf" is taken too, the next prompt again starts from "a.pdf".
    QString help = localized(u"saveInSharedFolderForOpen.help"_qs) + u'\n'
        + localized(u"saveInSharedFolderForOpen.helpExists"_qs, {name});
    if (sameName)
        help += u"\n\n"_qs + localized(u"saveInSharedFolderForOpen.sameName"_qs);
    _mainWindow.showPrompt(localized(u"saveInSharedFolder.title"_qs), help, localized(u"saveInSharedFolder.prompt"_qs),
                           name, ownedBy(this, [this, source, name](const QString& entered) {
                               const QString chosen = entered.trimmed();
                               if (chosen.isEmpty())
                                   return;
                               // This name has already led to the question about replacing, so it
                               // is asked for again with an extra hint instead of being checked
                               // once more.
                               if (chosen == name) {
                                   renameStep(source, name, true);
                                   return;
                               }
                               // The copy goes into the shared folder and nowhere else.
                               if (!SharedFiles::isSingleComponent(chosen)) {
                                   _mainWindow.showAlert(localized(u"saveInSharedFolder.title"_qs),
                                                         localized(u"fileName.notOneName"_qs, {chosen}));
                                   return;
                               }
                               // A different file of the new name is not replaced without the same question.
                               openOrAsk(source, name, targetFor(chosen, source));
                           }));
}

void FilesController::openStep(const QString& source, const QString& target)
{
    try {
        // Also runs when the contents already match, so opening always follows a successful
        // replaceFile.
        SharedFiles::replaceFile(source, target);
    } catch (const ErrorBase& failure) {
        // Whatever the target holds is not this document: nothing is opened.
        _mainWindow.showAlert(localized(u"openFileError.title"_qs),
                              u"Unknown error "_qs + QString::number(failure.errorID) + u' ' + failure.message);
        return;
    }

    try {
        if (_files.fileSupported(std::nullopt)) {
            // A failure of the native host comes later through hostFailed; the catch below sees
            // only what is thrown during the call.
            _files.openIn(QFileInfo(target), ownedBy(this, &FilesController::hostFailed));
        } else if (!_mainWindow.openUrl(QUrl::fromLocalFile(target))) {
            throw ErrorBase(ErrorCodeEnum::UnknownProblem, target);
        }
    } catch (const std::exception&) {
        // No return here: the copy is in the shared folder even though opening failed, so the
        // offer to delete it still follows.
        _mainWindow.showAlert(localized(u"openFileError.title"_qs), localized(u"openFileError.defaultMessage"_qs));
    }

    if (!GlobalSettingsManager::getInstance().getGlobalSettings().showOpenInOptions)
        return;
    const QString deleteLabel = localized(u"openInDialogAlert.delete"_qs);
    _mainWindow.showMultpleButtonsAlert(
        localized(u"openInDialogAlert.title"_qs), localized(u"openInDialogAlert.message"_qs),
        {deleteLabel, localized(u"openInDialogAlert.dontShowMeAgain"_qs)},
        ownedBy(this,
                [this, target, deleteLabel](const QString& pressed) {
                    // The pressed button is reported by its label, hence the comparison with the
                    // very text that was shown.
                    if (pressed == deleteLabel) {
                        deleteStep(target);
                        return;
                    }
                    GlobalSettingsManager& manager = GlobalSettingsManager::getInstance();
                    // Read afresh at the press and changed in one field, so that settings saved
                    // while the alert was open are kept.
                    KelvaneGlobalSettings settings = manager.getGlobalSettings();
                    settings.showOpenInOptions = false;
                    manager.saveGlobalSettings(settings);
                }),
        localized(u"OK"_qs));
}

void FilesController::hostFailed(int code)
{
    const ILocaleResourceBundle* bundle = LocaleResourceBundleLocator::instance();
    // Code 7, for example, looks up "openFileError.hostCode.7". With no bundle, no text, or a text
    // that begins with an asterisk, the default message with the number is shown.
    const std::optional<QString> text =
        bundle ? bundle->getResource(u"openFileError.hostCode."_qs + QString::number(code)) : std::nullopt;
    _mainWindow.showAlert(u"OpenFile"_qs,
                          text && !text->startsWith(u'*')
                              ? *text
                              : localized(u"openFileError.hostCode.default"_qs, {QString::number(code)}));
}

void FilesController::deleteStep(const QString& target)
{
    QFile file(target);
    // A copy that is already gone counts as deleted. Otherwise the user may try again, for
    // instance after closing the program that holds the file, and each try comes back through
    // here.
    if (!file.exists() || file.remove())
        return;
    _mainWindow.showMultpleButtonsAlert(localized(u"cantDeleteDialogAlert.title"_qs),
                                        localized(u"cantDeleteDialogAlert.message"_qs),
                                        {localized(u"cantDeleteDialogAlert.tryAgainLabel"_qs)},
                                        ownedBy(this, [this, target](const QString&) { deleteStep(target); }));
}

} // namespace kelvane
