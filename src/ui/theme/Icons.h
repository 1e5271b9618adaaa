#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// The icon pictures for the screens: files of icon identifiers and the built-in pictures.
class Icons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl selectedIconClass READ selectedIconClass CONSTANT)
    Q_PROPERTY(QUrl unselectedIconClass READ unselectedIconClass CONSTANT)
    Q_PROPERTY(QUrl siteIcon READ siteIcon CONSTANT)
    Q_PROPERTY(QUrl navigationCellDecorator READ navigationCellDecorator CONSTANT)
    Q_PROPERTY(QUrl listOfflineSupportDecorator READ listOfflineSupportDecorator CONSTANT)
    Q_PROPERTY(QUrl list101 READ list101 CONSTANT)
    Q_PROPERTY(QUrl genericItem READ genericItem CONSTANT)
    Q_PROPERTY(QUrl activityBackround READ activityBackround CONSTANT)
    /// Drawn by border images and pictures, not by shader effects, so that every renderer draws them alike.
    Q_PROPERTY(QUrl softShadow READ softShadow CONSTANT)
    Q_PROPERTY(QUrl busyGlow READ busyGlow CONSTANT)
    Q_PROPERTY(QUrl checkOutIcon2 READ checkOutIcon2 CONSTANT)
    Q_PROPERTY(QUrl moreItemsIcon2 READ moreItemsIcon2 CONSTANT)

public:
    explicit Icons(QObject* parent = nullptr);

    static QUrl selectedIconClass();
    static QUrl unselectedIconClass();
    static QUrl siteIcon();
    static QUrl navigationCellDecorator();
    static QUrl listOfflineSupportDecorator();
    static QUrl list101();
    static QUrl genericItem();
    static QUrl activityBackround();
    static QUrl softShadow();
    static QUrl busyGlow();
    static QUrl checkOutIcon2();
    static QUrl moreItemsIcon2();

    /// The picture of an icon identifier, whether it exists or not.
    Q_INVOKABLE QUrl imageFile(const QString& imageId) const;
    /// The picture of the identifier, or of the default when the first has none.
    Q_INVOKABLE QUrl resolve(const QString& imageId, const QString& defaultImageId) const;
    /// A built-in picture by name, such as "back".
    Q_INVOKABLE QUrl picture(const QString& name) const;
};

} // namespace kelvane
