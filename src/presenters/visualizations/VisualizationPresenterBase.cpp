#include "presenters/visualizations/VisualizationPresenterBase.h"

#include "domain/enums/KelvaneListTemplateEnum.h"
#include "presenters/items/ItemsPresenter.h"

namespace kelvane {

VisualizationPresenterBase::VisualizationPresenterBase(ItemsPresenter* parent, KelvaneViewPtr view, KelvaneListPtr list)
    : _parent(parent)
    , _spView(std::move(view))
    , _spList(std::move(list))
{}

int VisualizationPresenterBase::popOverDelay() const
{
    return ItemsPresenter::OPTIONS_POPOVER_HOLD_DELAY;
}

void VisualizationPresenterBase::onListItemSelected(const KelvaneItemPtr& item)
{
    if (_parent && item)
        _parent->onItemSelected(item);
}

void VisualizationPresenterBase::onNextItemsClicked()
{
    if (_parent)
        _parent->onNextItemsClicked();
}

void VisualizationPresenterBase::onItemImageClicked(const KelvaneItemPtr& item)
{
    if (_parent && item)
        _parent->onItemImageClicked(item);
}

void VisualizationPresenterBase::onShowEditOptionsPopOver(const KelvaneItemPtr& item)
{
    if (!_parent || !item || (_spList && _spList->templateId() == KelvaneListTemplateEnum::ListTemplateExternal))
        return;
    _parent->onShowEditOptionsPopOver(item);
}

void VisualizationPresenterBase::editPopupCallBack(const DialogOption& option, const KelvaneItemPtr& item)
{
    if (_parent && item)
        _parent->onEditOptionsClosed(option, item);
}

} // namespace kelvane
