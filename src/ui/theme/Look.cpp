/*
 * Fixes the look of the whole application: control style, default font and palette. The palette is
 * built by a file-local function and set on the application, where stock controls find it.
 */
#include "ui/theme/Look.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickStyle>

namespace kelvane {
namespace {

// The theme's colours, for controls that draw from the palette.
QPalette palette()
{
    // The number is read as red, green and blue, and this constructor makes the colour opaque:
    // 0x1A5FB4 is 26, 95, 180.
    const QColor accent(0x1A5FB4);
    const QColor text(0x1C1F24);
    const QColor surface(0xFFFFFF);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xF4F5F7));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, QColor(0xEEF1F4));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x596170));
    palette.setColor(QPalette::Button, QColor(0xEEF1F4));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, surface);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, surface);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::Light, surface);
    palette.setColor(QPalette::Midlight, QColor(0xD5DAE0));
    palette.setColor(QPalette::Mid, QColor(0x8A939E));
    palette.setColor(QPalette::Dark, QColor(0x596170));
    palette.setColor(QPalette::Shadow, QColor(0x1C1F24));
    palette.setColor(QPalette::ToolTipBase, QColor(0x2B3038));
    palette.setColor(QPalette::ToolTipText, surface);
    // The calls without a group set the colour for every group, so the disabled shades must come
    // after them or be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x767E8A));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x767E8A));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x767E8A));
    return palette;
}

} // namespace

void setUpLook()
{
    // The style cannot be changed once QML that imports Qt Quick Controls has been loaded, so this
    // has to run before that.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    QGuiApplication::setPalette(palette());
}

} // namespace kelvane
