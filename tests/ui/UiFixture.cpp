/*
 * Gives the UI tests one window, loads QML into it, finds items by object name and sends them
 * mouse and key input. While a fixture lives, a message handler gathers warnings in its list, and
 * the destructor fails the test if any are left; a test that expects a warning removes it from the
 * list before it ends. Content is replaced as a whole by each load, so item pointers from an
 * earlier load or find must not be used afterwards. Input methods drain the events before they
 * return, so that a test can check the result at once.
 */
#include "UiFixture.h"

#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace kelvane {
namespace {

// The handler is a plain function and reaches the fixture's list through this pointer, so only one
// fixture can gather at a time.
QStringList* current = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (current && type != QtDebugMsg && type != QtInfoMsg)
        *current << message;
    // Passes on every message, gathered or not, so the usual output stays complete.
    previousHandler(type, context, message);
}

} // namespace

UiFixture::UiFixture()
{
    current = &warnings;
    previousHandler = qInstallMessageHandler(collectWarnings);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // Lets the window drop its graphics and scene graph when hidden, which the destructor counts
    // on.
    view.setPersistentGraphics(false);
    view.setPersistentSceneGraph(false);
    view.setColor(QColor(0xF4F5F7));
}

UiFixture::~UiFixture()
{
    unload();
    // Hidden, the window lets go of its scene graph and the textures that it holds.
    view.hide();
    view.releaseResources();
    drainEvents();
    // Restored only after the teardown above, so that warnings from destroying the items still
    // fail the test.
    qInstallMessageHandler(previousHandler);
    current = nullptr;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

QQuickItem* UiFixture::load(const QByteArray& qml, QSize size)
{
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Kelvane.Ui\n" + qml, QUrl());
    if (component.isError()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        ADD_FAILURE() << "the QML made no item: " << component.errorString().toStdString();
        return nullptr;
    }
    // Done only once the new item exists: a load that fails leaves the old content in place.
    unload();
    _content.reset(item);
    view.resize(size);
    item->setParentItem(view.contentItem());
    item->setSize(size);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    drainEvents();
    return item;
}

QQuickItem* UiFixture::loadLayout(const QUrl& layout, const QVariantMap& properties, QSize size, QSizeF itemSize)
{
    // A field at the bottom takes the focus from the layout's inputs when tapped.
    QQuickItem* page = load("Rectangle { color: Theme.window; TextField { objectName: 'focusSink'; x: 8;"
                            " anchors.bottom: parent.bottom; width: 80; Accessible.name: 'elsewhere' } }",
                            size);
    if (!page)
        return nullptr;
    QQmlComponent component(view.engine(), layout);
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!item) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    // The QObject parent makes the page own the layout, so unload() destroys both; the item parent
    // below is what puts it on the screen.
    item->setParent(page);
    item->setParentItem(page);
    item->setPosition({0, 40});
    item->setWidth(itemSize.isValid() ? itemSize.width() : size.width());
    // Read after the width is set, since the implicit height of wrapped content depends on it.
    item->setHeight(itemSize.isValid() ? itemSize.height() : item->implicitHeight());
    drainEvents();
    // Lists make their rows when the window polishes its items before a frame, which a busy machine may not have
    // drawn yet: a frame drawn now makes them.
    view.grabWindow();
    return item;
}

void UiFixture::unload()
{
    if (!_content)
        return;
    _content.reset();
    // The renderer lets go of the items' textures at the next frame that it draws.
    if (view.isExposed())
        view.grabWindow();
    drainEvents();
}

QQuickItem* UiFixture::find(const char* objectName) const
{
    return _content ? findBelow(_content.get(), QLatin1String(objectName)) : nullptr;
}

// Searches depth first, starting with the item itself; where several items share a name, the first
// in child order is returned.
QQuickItem* UiFixture::findBelow(QQuickItem* item, QLatin1String objectName)
{
    // Along the items, not the objects: a view's rows belong to their model, not to the view.
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findBelow(child, objectName))
            return found;
    }
    return nullptr;
}

void UiFixture::tap(QQuickItem* item)
{
    tap(item, QPointF(item->width() / 2, item->height() / 2));
}

// The point is in the item's own coordinates, not the window's.
void UiFixture::tap(QQuickItem* item, QPointF point)
{
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(point).toPoint());
    drainEvents();
}

// Sends the keys to the window, which hands them to the item with the focus, so a field has to be
// focused first, for example by tap().
void UiFixture::typeInto(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A character beyond the first plane takes two code units.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        // The loop adds the other step: for a surrogate pair at 1 this gives 2, and the next round
        // starts at 3.
        at += length - 1;
        const QChar first = character.at(0);
        // Qt's key codes for A to Z and 0 to 9 equal the upper-case ASCII codes: "a" is sent as
        // 0x41. Other characters go as an unknown key and are carried by the event's text alone.
        const int key = length == 1 && first.isLetterOrNumber() && first.unicode() < 128
            ? int(first.toUpper().unicode())
            : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QCoreApplication::sendEvent(&view, &press);
        QCoreApplication::sendEvent(&view, &release);
    }
    drainEvents();
}

// Leaves the button down until release(), so a test can look at the pressed state in between.
void UiFixture::press(QQuickItem* item)
{
    QTest::mousePress(&view, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    drainEvents();
}

void UiFixture::release(QQuickItem* item)
{
    // The centre is worked out anew, so an item that moved while pressed is released where it is
    // now.
    QTest::mouseRelease(&view, Qt::LeftButton, {},
                        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    drainEvents();
}

QImage UiFixture::shoot(const QString& name)
{
    // Grabbing draws a frame even when no folder is set, so a test can call this just to have the
    // window painted.
    const QImage picture = view.grabWindow();
    const QString folder = qEnvironmentVariable("KELVANE_UI_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(QDir(folder).filePath(name + u".png"_qs));
    return picture;
}

} // namespace kelvane
