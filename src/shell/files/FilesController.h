#pragma once

#include "presenters/files/IFileManagment.h"

#include <QObject>

namespace kelvane {

class IMainWindow;

/// Opens a document or local file in another program. Other programs cannot read the program's own folders, so the
/// file is first copied into the shared folder: under its own name, or under another one when a different file of
/// that name is there and the user does not want it replaced. Afterwards it offers to delete the copy.
class FilesController : public QObject
{
    Q_OBJECT

public:
    FilesController(IMainWindow& mainWindow, IFileManagment& files, QObject* parent = nullptr);

    /// `nativePath` is a native path or a file URL.
    void openFile(const QString& nativePath);

private:
    /// The shared folder's file of that name, with the source's extension when the name lacks it.
    QString targetFor(const QString& name, const QString& source) const;
    /// Asks before a different file of that name is replaced; Cancel asks for another name.
    void openOrAsk(const QString& source, const QString& name, const QString& target);
    void renameStep(const QString& source, const QString& name, bool sameName = false);
    void openStep(const QString& source, const QString& target);
    void hostFailed(int code);
    void deleteStep(const QString& target);

    IMainWindow& _mainWindow;
    IFileManagment& _files;
};

} // namespace kelvane
