#include "presenters/visualizations/GridCellData.h"

#include "presenters/icons/Assets.h"
#include "presenters/icons/Utils.h"

namespace kelvane {

GridCellData::GridCellData(QStringList columnNames, KelvaneItemPtr item)
    : _columnNames(std::move(columnNames))
    , _item(std::move(item))
{
    _texts.resize(std::max<qsizetype>(0, _columnNames.size() - 1));
}

void GridCellData::setImage(const QString& imageId, const QString& defaultImageId, bool checkedOut)
{
    if (imageId == MORE_ITEMS) {
        _img = ImageFactory::moreItemsIcon2();
        _moreItems = true;
        return;
    }
    _img = QUrl(Utils::resolveImage(imageId, defaultImageId));
    _checkoutImg = checkedOut ? ImageFactory::checkOutIcon2() : QUrl();
}

void GridCellData::setText(int column, const QString& text, bool, const QString&)
{
    if (column >= 0 && column < _texts.size())
        _texts[column] = text;
}

} // namespace kelvane
