#pragma once

#include <QString>

namespace kelvane {

class KelvaneItem;
class KelvaneList;

/// The icon identifiers of items, documents and lists. An identifier names the picture
/// `assets/items/<identifier>.png` (see `Utils::getImageFile`); each comes with a default identifier for the case
/// that no picture of the first exists, and a renderer that is given both shows the default in that case.
class Images
{
public:
    /// List rows, item cells and local file rows.
    static inline const QString SIZE_SMALL = QStringLiteral("small");
    /// The header of the item screen.
    static inline const QString SIZE_NORMAL = QStringLiteral("normal");

    /// By the item's list template and kind: a contact gets a person, a document the picture of its file type.
    static QString getImageId(const KelvaneItem& item, const QString& size);
    /// The generic document, for every item.
    static QString getDefaultImageId(const KelvaneItem& item, const QString& size);
    /// "list_<size>_<server template>", the template as the server gave it.
    static QString getListImageId(const KelvaneList& list, const QString& size);
    static QString getDefaultListImageId(const KelvaneList& list, const QString& size);
    /// "item_<size>_<extension in lower case>"; a file without an extension gives "item_<size>_".
    static QString getDocumentImageId(const QString& extension, const QString& size);
    static QString getDefaultDocumentImageId(const QString& size);
    /// The black-and-white form of a document picture, which a document that is not downloaded shows.
    static QString getBlackAndWhiteImageId(const QString& imageId);
};

} // namespace kelvane
