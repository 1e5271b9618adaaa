#pragma once

#include "presenters/base/ViewContracts.h"
#include "presenters/settings/IListDetailsDialog.h"
#include "ui/navigation/ScreenView.h"

#include <QVariantList>

namespace kelvane {

/// The list settings: keep offline, with the mode, the view, Wi-Fi only, the documents and their largest size, which
/// are enabled only while "keep offline" is ticked; the page size; and the reset of the list's local data.
class ListSettingsForm : public kelvane::ScreenView, public IListDetailsDialog, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(bool offlineSupport READ getOfflineSupport WRITE setOfflineSupport NOTIFY valuesChanged)
    Q_PROPERTY(bool onlyWifi READ getOnlyWifi WRITE setOnlyWifi NOTIFY valuesChanged)
    Q_PROPERTY(bool downloadDocuments READ getDownloadDocuments WRITE setDownloadDocuments NOTIFY valuesChanged)
    Q_PROPERTY(QString maxDocumentSizeText MEMBER _maxSize NOTIFY valuesChanged)
    Q_PROPERTY(QString maxQuerySizeText MEMBER _pageSize NOTIFY valuesChanged)
    /// The drop-downs' rows as {label, value}, the value being the row's index, and the chosen row.
    Q_PROPERTY(QVariantList modeOptions READ modeOptions NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList modeSelection READ modeSelection NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList viewOptions READ viewOptions NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList viewSelection READ viewSelection NOTIFY valuesChanged)

public:
    explicit ListSettingsForm(QObject* parent = nullptr);

    QVariantList modeOptions() const { return rows(_modes); }
    QVariantList modeSelection() const { return selection(_modes, _mode); }
    QVariantList viewOptions() const { return rows(_views); }
    QVariantList viewSelection() const { return selection(_views, _view); }

    /// A drop-down's report: the chosen rows, the first of which counts.
    Q_INVOKABLE void modeChosen(const QVariantList& chosen);
    Q_INVOKABLE void viewChosen(const QVariantList& chosen);
    Q_INVOKABLE void resetTapped();

    // IListDetailsDialog
    void setPresenter(ListSettingsPresenter* presenter) override { _presenter = presenter; }
    void setOfflineSupport(bool offline) override;
    void setSyncMode(const std::optional<SelectItem>& choice) override;
    void setSyncModeOptions(const QList<SelectItem>& choices) override;
    void setSyncListView(const KelvaneViewPtr& view) override;
    void setSyncListViewOptions(const QList<SelectItem>& choices) override;
    void setOnlyWifi(bool onlyWifi) override;
    void setDownloadDocuments(bool download) override;
    void setMaxDocumentSize(int megabytes) override;
    void setMaxQuerySize(int items) override;
    bool getOfflineSupport() const override { return _offline; }
    std::optional<SelectItem> getSyncMode() const override { return _mode; }
    KelvaneViewPtr getSyncListView() const override;
    bool getOnlyWifi() const override { return _onlyWifi; }
    bool getDownloadDocuments() const override { return _download; }
    int getMaxDocumentSize() const override { return _maxSize.toInt(); }
    int getMaxQuerySize() const override { return _pageSize.toInt(); }
    void setTitle(const QString& title) override;

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return _title; }
    QList<BarAction*> containedNavigationContent() const override { return {_cancel}; }
    QList<BarAction*> containedActionContent() const override { return {_save}; }
    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override { return {_cancel}; }
    QList<BarAction*> actionContent() const override { return {_save}; }

Q_SIGNALS:
    void valuesChanged();

protected:
    QString layoutFile() const override { return u"dialogs/ListSettingsFormLayout.qml"_qs; }

private:
    static QVariantList rows(const QList<SelectItem>& choices);
    static QVariantList selection(const QList<SelectItem>& choices, const std::optional<SelectItem>& chosen);
    static std::optional<SelectItem> chosenRow(const QList<SelectItem>& choices, const QVariantList& chosen);

    ListSettingsPresenter* _presenter = nullptr;
    QString _title;
    bool _offline = false;
    bool _onlyWifi = false;
    bool _download = false;
    QString _maxSize;
    QString _pageSize;
    QList<SelectItem> _modes;
    QList<SelectItem> _views;
    std::optional<SelectItem> _mode;
    std::optional<SelectItem> _view;
    BarAction* _cancel;
    BarAction* _save;
};

} // namespace kelvane
