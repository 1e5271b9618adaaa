/*
 * Connects a pop-over list of lookup rows with the presenter that supplies them. Opening, paging
 * and searching become requests to the presenter; its rows arrive in setData() and go straight out
 * by rowsDelivered, without being stored here. A pick passes through chosen() to report(), while
 * _selected changes in setValue() alone.
 */
#include "ui/editors/LookupFieldEditor.h"

#include "domain/records/KelvaneValues.h"
#include "presenters/editing/LookupPresenter.h"

namespace kelvane {
namespace {

QVariantMap rowMap(const SelectItem& item)
{
    return {{u"label"_qs, item.label}, {u"value"_qs, item.value}, {u"isHeader"_qs, item.isHeader}};
}

void addLookup(QList<SelectItem>& rows, const KelvaneLookUpValue& value)
{
    // A value without an id stands for no item and is skipped; one without a label still counts,
    // with an empty text.
    if (!value.id.isEmpty())
        rows.append({value.label.value_or(QString()), value.id});
}

} // namespace

LookupFieldEditor::~LookupFieldEditor()
{
    // QObject deletes children in its own destructor, which runs after this one, so a presenter
    // parented here is still alive and lets go of its view first.
    if (_presenter)
        _presenter->setView(nullptr);
}

void LookupFieldEditor::setLookUpMulti(bool multi)
{
    _multi = multi;
    Q_EMIT settingsChanged();
}

QVariantList LookupFieldEditor::selection() const
{
    QVariantList rows;
    for (const SelectItem& item : _selected)
        rows.append(rowMap(item));
    return rows;
}

void LookupFieldEditor::setPresenter(LookupPresenter* presenter)
{
    _presenter = presenter;
    if (presenter) {
        // Makes the editor the owner: the presenter is deleted along with it.
        presenter->setParent(this);
        presenter->setView(this);
    }
}

void LookupFieldEditor::opened()
{
    if (_presenter)
        _presenter->getOptions(true);
}

void LookupFieldEditor::moreItems()
{
    if (_presenter)
        _presenter->getOptions(false);
}

void LookupFieldEditor::search(const QString& text)
{
    if (_presenter)
        _presenter->getSearchResults(text);
}

void PeopleAndGroupsFieldEditor::opened()
{
    if (presenter())
        presenter()->getUsers();
}

void PeopleAndGroupsFieldEditor::moreItems()
{
    if (presenter())
        presenter()->getAllOptionsForScope(false);
}

void LookupFieldEditor::chosen(const QVariantList& rows)
{
    QList<SelectItem> picked;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        // Header rows only divide the list: a header and one item picked together report just the
        // item.
        if (!map.value(u"isHeader"_qs).toBool())
            picked.append({map.value(u"label"_qs).toString(), map.value(u"value"_qs)});
    }
    report(QVariant::fromValue(picked));
}

void LookupFieldEditor::setData(const QList<SelectItem>& rows, bool moreItems, bool replace)
{
    QVariantList shown;
    for (const SelectItem& item : rows)
        shown.append(rowMap(item));
    // The signal counts the other way round: replace = false is sent as append = true.
    Q_EMIT rowsDelivered(shown, !replace, moreItems);
}

void LookupFieldEditor::setValue(const QVariant& value)
{
    _selected.clear();
    if (value.typeId() == qMetaTypeId<KelvaneLookUpValue>()) {
        addLookup(_selected, value.value<KelvaneLookUpValue>());
    } else if (value.typeId() == qMetaTypeId<KelvaneLookUpValues>()) {
        for (const KelvaneLookUpValue& one : value.value<KelvaneLookUpValues>())
            addLookup(_selected, one);
    } else if (value.typeId() == qMetaTypeId<QList<SelectItem>>()) {
        // The form that chosen() reports, so a pick can be shown again without conversion.
        _selected = value.value<QList<SelectItem>>();
    }
    if (!_multi && _selected.size() > 1)
        _selected = {_selected.first()};
    Q_EMIT valueChanged();
}

} // namespace kelvane
