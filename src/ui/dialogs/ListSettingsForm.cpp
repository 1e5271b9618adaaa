#include "ui/dialogs/ListSettingsForm.h"

#include "presenters/settings/ListSettingsPresenter.h"

namespace kelvane {

ListSettingsForm::ListSettingsForm(QObject* parent)
    : ScreenView(parent)
{
    _cancel = action(u"back"_qs, u"cancelButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onCancelClicked();
    });
    _save = action(
        u"save"_qs, u"saveButton"_qs, {},
        [this] {
            if (_presenter)
                _presenter->onSaveClicked();
        },
        true);
}

QVariantList ListSettingsForm::rows(const QList<SelectItem>& choices)
{
    QVariantList rows;
    for (qsizetype i = 0; i < choices.size(); ++i)
        rows.append(QVariantMap{{u"label"_qs, choices.at(i).label}, {u"value"_qs, int(i)}});
    return rows;
}

QVariantList ListSettingsForm::selection(const QList<SelectItem>& choices, const std::optional<SelectItem>& chosen)
{
    if (!chosen)
        return {};
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices.at(i).sameChoice(*chosen))
            return {QVariantMap{{u"label"_qs, choices.at(i).label}, {u"value"_qs, int(i)}}};
    }
    return {};
}

std::optional<SelectItem> ListSettingsForm::chosenRow(const QList<SelectItem>& choices, const QVariantList& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    const int index = chosen.first().toMap().value(u"value"_qs).toInt();
    if (index < 0 || index >= choices.size())
        return std::nullopt;
    return choices.at(index);
}

void ListSettingsForm::modeChosen(const QVariantList& chosen)
{
    _mode = chosenRow(_modes, chosen);
    Q_EMIT valuesChanged();
}

void ListSettingsForm::viewChosen(const QVariantList& chosen)
{
    _view = chosenRow(_views, chosen);
    Q_EMIT valuesChanged();
}

void ListSettingsForm::resetTapped()
{
    if (_presenter)
        _presenter->onResetListCacheClicked();
}

void ListSettingsForm::setOfflineSupport(bool offline)
{
    _offline = offline;
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setSyncMode(const std::optional<SelectItem>& choice)
{
    // Nothing keeps what was there.
    if (!choice)
        return;
    _mode = choice;
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setSyncModeOptions(const QList<SelectItem>& choices)
{
    _modes = choices;
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setSyncListView(const KelvaneViewPtr& view)
{
    if (!view)
        return;
    _view = SelectItem{view->title.value_or(QString()), QVariant::fromValue(view)};
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setSyncListViewOptions(const QList<SelectItem>& choices)
{
    _views = choices;
    Q_EMIT valuesChanged();
}

KelvaneViewPtr ListSettingsForm::getSyncListView() const
{
    return _view ? _view->value.value<KelvaneViewPtr>() : nullptr;
}

void ListSettingsForm::setOnlyWifi(bool onlyWifi)
{
    _onlyWifi = onlyWifi;
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setDownloadDocuments(bool download)
{
    _download = download;
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setMaxDocumentSize(int megabytes)
{
    _maxSize = QString::number(megabytes);
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setMaxQuerySize(int items)
{
    _pageSize = QString::number(items);
    Q_EMIT valuesChanged();
}

void ListSettingsForm::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

} // namespace kelvane
