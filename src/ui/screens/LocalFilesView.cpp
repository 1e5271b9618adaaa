/*
 * Lists files and narrows them by a delayed search on their titles. setData() lets the presenter
 * fill each row and keeps the file beside it for taps. The first edit of the search text saves the
 * whole list, each search filters that saved list, and an emptied field restores it.
 */
#include "ui/screens/LocalFilesView.h"

#include "presenters/files/LocalFilesListPresenter.h"
#include "presenters/icons/Utils.h"

#include <QFile>

namespace kelvane {

void LocalFileData::setImage(const QString& imageId, const QString& defaultImageId)
{
    image = imageId;
    defaultImage = defaultImageId;
}

LocalFilesView::LocalFilesView(QObject* parent)
    : ScreenView(parent)
{
    _cancel = action(u"back"_qs, u"cancelButton"_qs, {}, [this] {
        // closeDialog() returns a callable that may be empty, so it is tested before it is called.
        if (_presenter && _presenter->closeDialog())
            _presenter->closeDialog()();
    });
}

QUrl LocalFilesView::getIconForItem(const LocalFileData& row)
{
    const QString file = Utils::getImageFile(row.image);
    // The "qrc" prefix gives a valid address only for paths that begin with ":", as Qt resource
    // paths do.
    return QUrl(u"qrc"_qs + (QFile::exists(file) ? file : Utils::getImageFile(row.defaultImage)));
}

QVariantList LocalFilesView::rows() const
{
    QVariantList rows;
    for (const LocalFileData& row : _shown) {
        rows.append(QVariantMap{
            {u"icon"_qs, getIconForItem(row)}, {u"title"_qs, row.title}, {u"description"_qs, row.description}});
    }
    return rows;
}

void LocalFilesView::setData(const QFileInfoList& files)
{
    _shown.clear();
    _full.reset();
    for (const QFileInfo& file : files) {
        LocalFileData row;
        if (_presenter)
            _presenter->render(file, row);
        row.data = file;
        _shown.append(row);
    }
    Q_EMIT rowsChanged();
}

void LocalFilesView::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

void LocalFilesView::searchEdited(const QString& text)
{
    if (text == _search)
        return;
    // Saved once only; a later keystroke would otherwise store the already narrowed rows as the
    // full list.
    if (!_full)
        _full = _shown;
    _search = text;
    Q_EMIT searchTextChanged();
    _searchTimer.start(std::chrono::milliseconds(SEARCH_DELAY), [this] { runSearch(); });
}

void LocalFilesView::runSearch()
{
    // setData() clears _full, so a search still pending from before then ends here.
    if (!_full)
        return;
    if (_search.isEmpty()) {
        _shown = *_full;
        _full.reset();
    } else {
        _shown.clear();
        const QString wanted = _search.toUpper();
        // Filtering starts from the full list, so shortening "repo" to "rep" brings rows back.
        for (const LocalFileData& row : std::as_const(*_full)) {
            if (row.title.toUpper().contains(wanted))
                _shown.append(row);
        }
    }
    Q_EMIT rowsChanged();
}

void LocalFilesView::rowTapped(int index, QObject* anchor)
{
    if (index < 0 || index >= _shown.size() || !_presenter)
        return;
    _presenter->onItemSelected(_shown.at(index).data, anchor);
}

} // namespace kelvane
