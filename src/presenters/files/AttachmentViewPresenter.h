#pragma once

#include "data/IDataManager.h"
#include "presenters/base/ChoiceRecords.h"
#include "presenters/base/PresenterBase.h"
#include "presenters/files/IHtmlBrowser.h"

namespace kelvane {

/// Shows what the user opens from an item or from the local files, in one of two shapes: with the viewer, which
/// renders HTML, loads an address and hands a file on to be opened elsewhere; or without a view, as the file options
/// of a pop-over: open elsewhere, copy to the shared folder, copy to the local files.
class AttachmentViewPresenter : public PresenterBase
{
    Q_OBJECT

public:
    static inline const QString OPEN_WITH_DEFAULT_APPLICATION = QStringLiteral("OPEN_WITH_DEFAULT_APPLICATION");
    static inline const QString COPY_TO_SHARED_FILES = QStringLiteral("COPY_TO_SHARED_FILES");
    static inline const QString COPY_TO_LOCAL_FILES = QStringLiteral("COPY_TO_LOCAL_FILES");

    /// `attachment` is a native path for the two file kinds, else the address or the HTML text. `view` is null in
    /// the pop-over shape.
    AttachmentViewPresenter(IHtmlBrowser* view, IDataManager& dataManager, QString attachment,
                            const AttachmentTypeEnum& kind, QString title, EventDispatcher& bus, bool viewAttached,
                            QObject* parent = nullptr);

    /// The viewer's request for a file: "OPEN_FILE" with the final address.
    void onOpenFileRequested();
    /// The page shown asked for an address that the program does not open: the alert that says so.
    void onAddressRefused(const QString& address);
    /// Open elsewhere and copy to the shared folder; copy to the local files too, unless the file is one already.
    QList<DialogOption> getAttachmentOptions() const;
    void attachmentOptionsPopOverCallBack(const DialogOption& option);

    /// A file's file URL, or the address or HTML text itself; fixed by `prepare`.
    const QString& finalUrl() const { return _finalUrl; }
    bool viewAttached() const { return _viewAttached; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    bool isFile() const;
    QString sourcePath() const;
    void askSharedCopyName();
    void copyToSharedFiles(const QString& entered);
    void copyToShared(const QString& target);
    void copyToLocalFiles();

    IHtmlBrowser* _view;
    IDataManager& _dataManager;
    QString _attachment;
    const AttachmentTypeEnum* _kind;
    QString _title;
    bool _viewAttached;
    QString _finalUrl;
};

} // namespace kelvane
