#pragma once

#include <QUrl>

namespace kelvane {

/// The pictures built into the program, by address. A picture shown through an address is loaded once and shared by
/// every image that shows the same address, for the whole run.
class Assets
{
public:
    /// The favourite star, on and off.
    static QUrl selectedIconClass();
    static QUrl unselectedIconClass();
    /// A web (sub-site) among the lists.
    static QUrl siteIcon();
    /// The mark at the end of a row that leads further.
    static QUrl navigationCellDecorator();
    /// The badge over the icon of a list kept offline.
    static QUrl listOfflineSupportDecorator();
    /// Stands in for a list's icon while it loads.
    static QUrl list101();
    /// Stands in for an item's icon while it loads.
    static QUrl genericItem();

    /// A built-in picture by its name, such as "back" or "settings" for the bars' buttons.
    static QUrl picture(const QString& name);
};

/// Built-in pictures of which each use makes a picture of its own: an image that shows one loads it afresh and keeps
/// it out of the shared cache.
class ImageFactory
{
public:
    /// The background of the busy overlay.
    static QUrl activityBackround();
    /// The checked-out mark of grid cells.
    static QUrl checkOutIcon2();
    /// The icon of the grid's next-page row.
    static QUrl moreItemsIcon2();
};

} // namespace kelvane
