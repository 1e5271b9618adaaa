#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace kelvane {

/// A still picture of a control as it is drawn now, for animating it away while the live control already shows
/// something else. The picture is taken from the window at once, so it holds what the last state drew.
class TitleSnapshot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool taken READ taken NOTIFY takenChanged)
    Q_PROPERTY(QPointF scenePosition READ scenePosition NOTIFY takenChanged)

public:
    explicit TitleSnapshot(QQuickItem* parent = nullptr);

    /// Takes the picture of the target with the padding on every side and sizes this item to it. False, with no
    /// picture, when the target is missing, hidden or without size, or the window gives no picture.
    Q_INVOKABLE bool capture(QQuickItem* target, int padding);
    /// Drops the picture.
    Q_INVOKABLE void release();

    bool taken() const { return !_picture.isNull(); }
    /// The picture's top-left corner in the window's coordinates.
    QPointF scenePosition() const { return _scenePosition; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void takenChanged();

private:
    QImage _picture;
    QPointF _scenePosition;
};

} // namespace kelvane
