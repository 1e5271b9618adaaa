#pragma once

#include "base/time/Timer.h"
#include "presenters/base/ViewContracts.h"
#include "presenters/files/ILocalFilesListView.h"
#include "ui/navigation/ScreenView.h"

#include <QUrl>
#include <QVariantList>

namespace kelvane {

/// One row of a list of files: its icon identifiers, its name, its date and size, and the file.
class LocalFileData : public ILocalFileCellView
{
public:
    void setImage(const QString& imageId, const QString& defaultImageId) override;
    void setTitle(const QString& title) override { this->title = title; }
    void setDescription(const QString& description) override { this->description = description; }

    QString image;
    QString defaultImage;
    QString title;
    QString description;
    QFileInfo data;
};

/// The list of files with a search field: the local files screen of the contents pane and the two pickers. The
/// search runs here, 200 ms after the last keystroke, on the names, without regard to letter case.
class LocalFilesView : public kelvane::ScreenView, public ILocalFilesListView, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    /// Each row: icon (an address), title, description.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)

public:
    /// The search's wait after a keystroke, in milliseconds.
    static constexpr int SEARCH_DELAY = 200;

    explicit LocalFilesView(QObject* parent = nullptr);

    QVariantList rows() const;
    /// The picture of the row's identifier, or of its default when the first has none.
    static QUrl getIconForItem(const LocalFileData& row);

    /// The search field's text changed.
    Q_INVOKABLE void searchEdited(const QString& text);
    /// A tap on a shown row; the anchor is the search field.
    Q_INVOKABLE void rowTapped(int index, QObject* anchor);

    const QList<LocalFileData>& shownRows() const { return _shown; }

    // ILocalFilesListView
    void setData(const QFileInfoList& rows) override;
    QString searchText() const override { return _search; }
    void setPresenter(LocalFilesListPresenter* presenter) override { _presenter = presenter; }
    void setTitle(const QString& title) override;

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return _title; }
    QList<BarAction*> containedNavigationContent() const override { return {_cancel}; }
    QList<BarAction*> containedActionContent() const override { return {}; }
    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override { return {_cancel}; }

Q_SIGNALS:
    void rowsChanged();
    void searchTextChanged();

protected:
    QString layoutFile() const override { return u"screens/LocalFilesViewLayout.qml"_qs; }

private:
    void runSearch();

    LocalFilesListPresenter* _presenter = nullptr;
    QString _title;
    QString _search;
    QList<LocalFileData> _shown;
    /// The whole list while a search narrows it.
    std::optional<QList<LocalFileData>> _full;
    Timer _searchTimer;
    BarAction* _cancel;
};

} // namespace kelvane
