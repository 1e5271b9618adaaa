/*
 * Filters a fixed set of files by extension and search text, hands the matches to the view and
 * describes a file when the view asks for its row. A changed search text takes effect when
 * concretePrepare runs again.
 */
#include "presenters/files/LocalFilesListPresenter.h"

#include "domain/util/Utilities.h"
#include "presenters/base/AppEvent.h"
#include "presenters/files/SharedFiles.h"
#include "presenters/icons/Images.h"

#include <QDateTime>
#include <QLocale>

namespace kelvane {

LocalFilesListPresenter::LocalFilesListPresenter(EventDispatcher& bus, QFileInfoList files, ILocalFilesListView& view,
                                                 std::optional<QString> extensionFilter, const QString& title,
                                                 std::function<void()> closeDialog, QObject* parent)
    : PresenterBase(bus, true, parent)
    , _files(std::move(files))
    , _view(view)
    , _extensionFilter(std::move(extensionFilter))
    , _closeDialog(std::move(closeDialog))
{
    // The view is held by reference and must outlive this presenter.
    _view.setPresenter(this);
    _view.setTitle(title);
}

void LocalFilesListPresenter::concretePrepare(std::function<void()> done)
{
    const QString search = _view.searchText().toLower();
    // Built anew from _files, so a shorter search text brings back files that a longer one hid.
    _shown.clear();
    for (const QFileInfo& file : std::as_const(_files)) {
        // The filter must have the form that SharedFiles::extension returns, as the comparison is
        // exact.
        if (_extensionFilter && SharedFiles::extension(file.fileName()) != *_extensionFilter)
            continue;
        // An empty search text matches every name.
        if (file.fileName().toLower().contains(search))
            _shown.append(file);
    }
    _view.setData(_shown);
    done();
}

QString LocalFilesListPresenter::sizeText(qint64 bytes)
{
    const double kb = double(bytes) / 1024;
    const QLocale locale;
    // The unit changes above 1000 kb although a mb has 1024: 1024000 bytes show as 1000.0 in kb
    // with the locale's separators, while 1025024 bytes, or 1001 kb, show as 1.0 mb.
    if (kb > 1000)
        return locale.toString(kb / 1024, 'f', 1) + u" mb"_qs;
    return locale.toString(kb, 'f', 1) + u" kb"_qs;
}

void LocalFilesListPresenter::render(const QFileInfo& file, ILocalFileCellView& cell) const
{
    cell.setImage(Images::getDocumentImageId(SharedFiles::extension(file.fileName()), Images::SIZE_SMALL),
                  Images::getDefaultDocumentImageId(Images::SIZE_SMALL));
    cell.setTitle(file.fileName());
    cell.setDescription(Utilities::dateToLongDisplayString(file.lastModified(), true) + u" - "_qs
                        + sizeText(file.size()));
}

void LocalFilesListPresenter::onItemSelected(const QFileInfo& file, QObject* displayObject)
{
    dispatch(AppEvent::localFileSelected(file, displayObject));
}

} // namespace kelvane
