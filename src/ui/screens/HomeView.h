#pragma once

#include "presenters/sites/ISitesView.h"
#include "ui/navigation/IHasBottomBarControls.h"
#include "ui/navigation/ScreenView.h"

#include <QVariantList>

namespace kelvane {

/// The sites screen: the stored site connections, a placeholder row when there are none, the local-files entry,
/// the "+" and edit controls of the top bar and the settings button of the bottom bar.
class HomeView : public kelvane::ScreenView, public ISitesView, public kelvane::IHasBottomBarControls
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the navigator")
    /// Each row: label, placeholder (no site) and deleteMode.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool editMode READ editMode NOTIFY rowsChanged)

public:
    explicit HomeView(QObject* parent = nullptr);

    QVariantList rows() const;
    bool editMode() const { return _editMode; }

    /// A tap on a row: opens the site, or the editor in edit mode, or a new site on the placeholder.
    Q_INVOKABLE void rowTapped(int index);
    /// The delete image of an edit-mode row: shows or hides its Delete button.
    Q_INVOKABLE void toggleDeleteMode(int index);
    Q_INVOKABLE void deleteTapped(int index);
    Q_INVOKABLE void localFilesTapped();

    // ISitesView
    void setPresenter(SitesViewPresenter* presenter) override { _presenter = presenter; }
    void setData(const QList<SitesViewCellData>& rows) override;
    void setEditModeOn() override;
    void setEditModeOff() override;
    void setEditToggleLabel(const QString& label) override;
    void setEditToggleVisible(bool visible) override;

    // ScreenView
    bool declaresTitle() const override { return false; }
    QList<BarAction*> navigationContent() const override { return {_add}; }
    QList<BarAction*> actionContent() const override;
    QList<BarAction*> bottomBarAction() const override { return {_settings}; }

Q_SIGNALS:
    void rowsChanged();

protected:
    QString layoutFile() const override { return u"screens/HomeViewLayout.qml"_qs; }

private:
    // A display row of the sites list: the presenter's row and whether its Delete button shows.
    struct CustomSitesViewCellData
    {
        SitesViewCellData data;
        bool deleteMode = false;
    };

    SitesViewPresenter* _presenter = nullptr;
    QList<CustomSitesViewCellData> _rows;
    bool _editMode = false;
    BarAction* _add;
    BarAction* _editToggle;
    BarAction* _settings;
};

} // namespace kelvane
