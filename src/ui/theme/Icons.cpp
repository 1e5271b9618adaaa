/*
 * Hands QML the addresses of icon pictures, as a thin layer over Assets, ImageFactory and Utils
 * that keeps no state of its own. The fixed pictures are static methods behind constant
 * properties, so bindings to them expect no change signal; the invokable methods look a picture up
 * by identifier or name on each call.
 */
#include "ui/theme/Icons.h"

#include "presenters/icons/Assets.h"
#include "presenters/icons/Utils.h"

namespace kelvane {

Icons::Icons(QObject* parent)
    : QObject(parent)
{}

QUrl Icons::selectedIconClass()
{
    return Assets::selectedIconClass();
}

QUrl Icons::unselectedIconClass()
{
    return Assets::unselectedIconClass();
}

QUrl Icons::siteIcon()
{
    return Assets::siteIcon();
}

QUrl Icons::navigationCellDecorator()
{
    return Assets::navigationCellDecorator();
}

QUrl Icons::listOfflineSupportDecorator()
{
    return Assets::listOfflineSupportDecorator();
}

QUrl Icons::list101()
{
    return Assets::list101();
}

QUrl Icons::genericItem()
{
    return Assets::genericItem();
}

QUrl Icons::activityBackround()
{
    return ImageFactory::activityBackround();
}

QUrl Icons::softShadow()
{
    return Assets::picture(u"softShadow"_qs);
}

QUrl Icons::busyGlow()
{
    return Assets::picture(u"busyGlow"_qs);
}

QUrl Icons::checkOutIcon2()
{
    return ImageFactory::checkOutIcon2();
}

QUrl Icons::moreItemsIcon2()
{
    return ImageFactory::moreItemsIcon2();
}

QUrl Icons::imageFile(const QString& imageId) const
{
    // The path from getImageFile gets its scheme here, whereas the result of resolveImage is used
    // as an address without a prefix.
    return QUrl(u"qrc"_qs + Utils::getImageFile(imageId));
}

QUrl Icons::resolve(const QString& imageId, const QString& defaultImageId) const
{
    return QUrl(Utils::resolveImage(imageId, defaultImageId));
}

QUrl Icons::picture(const QString& name) const
{
    return Assets::picture(name);
}

} // namespace kelvane
