/*
 * Turns fixed picture names into addresses under one embedded resource folder. ImageFactory builds
 * its addresses through Assets::picture as well, so an address doesn't tell which class it came
 * from, and whoever shows the picture has to decide about caching.
 */
#include "presenters/icons/Assets.h"

namespace kelvane {

QUrl Assets::picture(const QString& name)
{
    // The name is not checked against the resources; "back" gives "qrc:/assets/embedded/back.png".
    return QUrl(u"qrc:/assets/embedded/"_qs + name + u".png"_qs);
}

QUrl Assets::selectedIconClass()
{
    return picture(QStringLiteral("favoriteOn"));
}

QUrl Assets::unselectedIconClass()
{
    return picture(QStringLiteral("favoriteOff"));
}

QUrl Assets::siteIcon()
{
    return picture(QStringLiteral("siteIcon"));
}

QUrl Assets::navigationCellDecorator()
{
    return picture(QStringLiteral("navigationCellDecorator"));
}

QUrl Assets::listOfflineSupportDecorator()
{
    return picture(QStringLiteral("listOfflineSupportDecorator"));
}

QUrl Assets::list101()
{
    return picture(QStringLiteral("list101"));
}

QUrl Assets::genericItem()
{
    return picture(QStringLiteral("genericItem"));
}

QUrl ImageFactory::activityBackround()
{
    return Assets::picture(QStringLiteral("activityBackround"));
}

QUrl ImageFactory::checkOutIcon2()
{
    return Assets::picture(QStringLiteral("checkOutIcon2"));
}

QUrl ImageFactory::moreItemsIcon2()
{
    return Assets::picture(QStringLiteral("moreItemsIcon2"));
}

} // namespace kelvane
