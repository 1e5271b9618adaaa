#include "presenters/visualizations/GridVisualizationPresenter.h"

#include "domain/formatters/FieldFormatter.h"
#include "domain/util/Utilities.h"
#include "presenters/icons/Images.h"

namespace kelvane {

namespace {
/// Fields that have a column of their own (the icon) or none worth showing.
bool skipped(const KelvaneField& field)
{
    static const QStringList names = {u"ows_DocIcon"_qs, u"ows_Attachments"_qs, u"ows_SelectedFlag"_qs, u"ows_Edit"_qs};
    return names.contains(field.attributeName);
}
} // namespace

GridVisualizationPresenter::GridVisualizationPresenter(ItemsPresenter* itemsPresenter, IGridVisualizationView& view,
                                                       const KelvaneViewPtr& listView, const KelvaneListPtr& list)
    : VisualizationPresenterBase(itemsPresenter, listView, list)
    , _view(view)
{
    QStringList names{QString()};
    QList<int> widths{0};
    if (list && listView) {
        for (const KelvaneFieldPtr& field : list->getFieldsInView(*listView)) {
            if (skipped(*field))
                continue;
            _fields.append(field);
            names.append(field->displayName.value_or(field->name.value_or(QString())));
            widths.append(field->textWidth);
        }
    }
    _view.setGridVisualization(this);
    _view.setColumns(names, widths);
}

void GridVisualizationPresenter::setData(const KelvaneItems& items, bool append, bool hasMoreItems)
{
    _view.setData(items, append, hasMoreItems);
}

void GridVisualizationPresenter::render(const KelvaneItemPtr& item, AbstractItemRenderer& row)
{
    auto* cells = dynamic_cast<GridItemRenderer*>(&row);
    if (!item || !cells)
        return;
    const KelvaneListPtr itemList = item->list();
    const bool checkedOut = itemList && itemList->isLibrary() && item->checkOutStatus != 0;
    cells->setImage(Images::getImageId(*item, Images::SIZE_SMALL), Images::getDefaultImageId(*item, Images::SIZE_SMALL),
                    checkedOut);
    for (int column = 0; column < _fields.size(); ++column) {
        const KelvaneField& field = *_fields.at(column);
        const bool title = list() && list()->isTitleField(field);
        cells->setText(column, cellText(*item, field), title, field.textAlignment);
    }
}

QString GridVisualizationPresenter::cellText(const KelvaneItem& item, const KelvaneField& field) const
{
    if (item.isFolder && list() && list()->isTitleField(field))
        return item.title.value_or(QString());
    const std::optional<QString> raw = attributeText(item.attributes, field.attributeName);
    std::optional<QString> text =
        FieldFormatter::getInstance().getFormattedValue(field, raw, FieldFormatter::optionsFor(field, item));
    if (!text || (text->isEmpty() && raw && !raw->isEmpty()))
        text = raw;
    else if (Utilities::showOnBrowser(text))
        text = Utilities::removeHtmlTags(text);
    QString shown = text.value_or(QString());
    shown.replace(u'\n', u' ').replace(u'\r', u' ');
    return shown;
}

void GridVisualizationPresenter::showOptionsPopup(const QList<DialogOption>& options)
{
    _view.showOptionsPopup(options);
}

} // namespace kelvane
