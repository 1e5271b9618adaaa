#pragma once

#include "presenters/base/PresenterBase.h"
#include "presenters/files/ILocalFilesListView.h"

#include <optional>

namespace kelvane {

/// The logic of a list of files: the local files screen, the local file picker and the shared folder picker. It
/// keeps the files in the order given, shows those of the extension filter, fills each row, and reports a tapped
/// file as "LOCAL_FILE_SELECTED" on its bus. Quiet: no busy overlay.
class LocalFilesListPresenter : public PresenterBase
{
    Q_OBJECT

public:
    LocalFilesListPresenter(EventDispatcher& bus, QFileInfoList files, ILocalFilesListView& view,
                            std::optional<QString> extensionFilter, const QString& title,
                            std::function<void()> closeDialog = {}, QObject* parent = nullptr);

    /// What the view's cancel control calls; may be empty.
    const std::function<void()>& closeDialog() const { return _closeDialog; }
    void render(const QFileInfo& file, ILocalFileCellView& cell) const;
    /// `displayObject` is the control that the file options point at.
    void onItemSelected(const QFileInfo& file, QObject* displayObject);

    /// "2.0 kb", "1.0 mb": one fractional digit in the device's locale.
    static QString sizeText(qint64 bytes);

    const QFileInfoList& shownFiles() const { return _shown; }

protected:
    void concretePrepare(std::function<void()> done) override;

private:
    QFileInfoList _files;
    QFileInfoList _shown;
    ILocalFilesListView& _view;
    std::optional<QString> _extensionFilter;
    std::function<void()> _closeDialog;
};

} // namespace kelvane
