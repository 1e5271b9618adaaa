#include "presenters/visualizations/TableVisualizationPresenter.h"

#include "domain/enums/KelvaneListTemplateEnum.h"
#include "presenters/items/ItemsPresenter.h"

namespace kelvane {

TableVisualizationPresenter::TableVisualizationPresenter(ItemsPresenter* itemsPresenter, ITableVisualizationView& view,
                                                         const KelvaneViewPtr& listView, const KelvaneListPtr& list)
    : VisualizationPresenterBase(itemsPresenter, listView, list)
    , _visualizationUI(view)
{
    const int listTemplate = list ? list->templateId() : 0;
    const bool insideDiscussion = listTemplate == KelvaneListTemplateEnum::ListTemplateDiscussionBoard && itemsPresenter
        && itemsPresenter->folder();
    _rowSize = listTemplate == KelvaneListTemplateEnum::ListTemplateBlogPosts || insideDiscussion
        ? ITableVisualizationView::ROW_SIZE_LARGE
        : ITableVisualizationView::ROW_SIZE_NORMAL;
    _visualizationUI.setPresenter(this);
    _visualizationUI.setRowSize(_rowSize);
}

void TableVisualizationPresenter::setData(const KelvaneItems& items, bool append, bool hasMoreItems)
{
    _visualizationUI.setData(items, append, hasMoreItems);
}

void TableVisualizationPresenter::render(const KelvaneItemPtr& item, AbstractItemRenderer& row)
{
    auto* generator = dynamic_cast<ItemData*>(&row);
    if (!item || !generator)
        return;
    cellPresenterFor(*item).render(*item, *generator);
}

void TableVisualizationPresenter::showOptionsPopup(const QList<DialogOption>& options)
{
    _visualizationUI.showOptionsPopup(options);
}

template<typename Presenter>
Presenter& TableVisualizationPresenter::instance()
{
    std::unique_ptr<TableCellPresenter>& slot = _cellPresenterInstances[std::type_index(typeid(Presenter))];
    if (!slot)
        slot = std::make_unique<Presenter>();
    return static_cast<Presenter&>(*slot);
}

TableCellPresenter& TableVisualizationPresenter::cellPresenterFor(const KelvaneItem& item)
{
    const KelvaneContentTypePtr type = item.getContentType();
    const KelvaneContentType* kind = type.get();
    const KelvaneListPtr list = item.list();
    const int listTemplate = list ? list->templateId() : 0;
    if (item.isContact)
        return instance<ContactCellPresenter>();
    if (dynamic_cast<const KelvaneContentTypeTask*>(kind))
        return instance<TaskCellPresenter>();
    if (dynamic_cast<const KelvaneContentTypeEvent*>(kind))
        return instance<EventCellPresenter>();
    if (dynamic_cast<const KelvaneContentTypePost*>(kind))
        return instance<BlogPostsCellPresenter>();
    if (item.isFolder && !item.isDiscussion)
        return instance<FolderCellPresenter>();
    if (listTemplate == KelvaneListTemplateEnum::ListTemplateExternal
        || listTemplate == KelvaneListTemplateEnum::ListTemplateGeneric) {
        auto& generic = instance<GenericCellPresenter>();
        generic.setContext(this->list(), listView());
        return generic;
    }
    if (dynamic_cast<const KelvaneContentTypeMessage*>(kind))
        return instance<MessageCellPresenter>();
    return instance<CommonCellPresenter>();
}

} // namespace kelvane
