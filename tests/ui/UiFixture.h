#pragma once

#include "support/TestScope.h"
#include "support/Waiting.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

#include <memory>

namespace kelvane {

/// A window of the real QML module on the real renderer, with the program's clock and texts. Every QML warning
/// while it lives fails the test.
class UiFixture : public ::testing::Test
{
protected:
    UiFixture();
    ~UiFixture() override;

    /// Makes the QML, which imports QtQuick, QtQuick.Controls.Basic and Kelvane.Ui, the window's content,
    /// sized to the window, and shows it.
    QQuickItem* load(const QByteArray& qml, QSize size = {360, 640});
    /// A layout of the module, made with its required properties, on a page of the window's size; the item has the
    /// given size, or the page's width and its own height.
    QQuickItem* loadLayout(const QUrl& layout, const QVariantMap& properties, QSize size = {360, 640},
                           QSizeF itemSize = {});
    /// The item of that object name below the content.
    QQuickItem* find(const char* objectName) const;
    static QQuickItem* findBelow(QQuickItem* item, QLatin1String objectName);

    /// A tap of the mouse at the centre of the item, or at a point in its coordinates.
    void tap(QQuickItem* item);
    void tap(QQuickItem* item, QPointF point);
    void press(QQuickItem* item);
    /// Types the text into the item that has the focus, one key a character.
    void typeInto(const QString& text);
    void release(QQuickItem* item);

    /// Takes the content off the window, before the objects that its layouts show go.
    void unloadContent() { unload(); }

    /// Draws the window again and, when KELVANE_UI_SHOTS names a folder, saves the picture there.
    QImage shoot(const QString& name);

    TestScope scope;
    QQuickView view;
    QStringList warnings;

private:
    void unload();

    std::unique_ptr<QQuickItem> _content;
};

} // namespace kelvane
