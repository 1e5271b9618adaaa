#pragma once

#include "presenters/visualizations/IVisualizationPresenter.h"

#include <QStringList>
#include <QUrl>

namespace kelvane {

/// What the grid presenter sets on one row.
class GridItemRenderer : public AbstractItemRenderer
{
public:
    virtual void setImage(const QString& imageId, const QString& defaultImageId, bool checkedOut) = 0;
    /// `column` counts the text columns from 0. The title flag and the alignment change nothing in the drawing.
    virtual void setText(int column, const QString& text, bool isTitle, const QString& alignment) = 0;
};

/// One row of the grid: the item (none on the paging row), its icon, the checked-out mark and one text per text
/// column. Texts are kept by column, not by the column's name, so two columns with the same display name, or one
/// named like a key of the row, each keep their own.
class GridCellData final : public GridItemRenderer
{
public:
    /// The image id of the paging row.
    static inline const QString MORE_ITEMS = QStringLiteral("moreItems");

    GridCellData(QStringList columnNames, KelvaneItemPtr item);

    void setImage(const QString& imageId, const QString& defaultImageId, bool checkedOut) override;
    void setText(int column, const QString& text, bool isTitle, const QString& alignment) override;

    const KelvaneItemPtr& item() const { return _item; }
    /// The icon's address: the item's picture, its default, or the built-in next-page picture.
    const QUrl& img() const { return _img; }
    /// The checked-out picture, or empty.
    const QUrl& checkoutImg() const { return _checkoutImg; }
    bool moreItems() const { return _moreItems; }
    /// The text of each text column, in column order.
    const QStringList& texts() const { return _texts; }
    /// The names of the columns, the icon column's empty one first.
    const QStringList& columnNames() const { return _columnNames; }

private:
    QStringList _columnNames;
    KelvaneItemPtr _item;
    QUrl _img;
    QUrl _checkoutImg;
    bool _moreItems = false;
    QStringList _texts;
};

} // namespace kelvane
