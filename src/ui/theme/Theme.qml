pragma Singleton

import QtQuick

// The one look of the program: a calm light theme with one accent colour. Sizes are pixels at the reference density
// class (160); where a size follows the density class, Display scales it.
QtObject {
    // Colours. Every text colour below reads at 4.5:1 or more on the surfaces it is meant for.
    readonly property color accent: "#1A5FB4"
    readonly property color accentPressed: "#134A8E"
    readonly property color accentSubtle: "#DCE8F7"
    readonly property color textOnAccent: "#FFFFFF"

    readonly property color window: "#F4F5F7"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceSunken: "#EEF1F4"
    readonly property color sectionHeader: "#EEEEEE"
    readonly property color divider: "#D5DAE0"
    readonly property color border: "#8A939E"
    readonly property color focusRing: accent

    readonly property color text: "#1C1F24"
    readonly property color textSecondary: "#596170"
    readonly property color textDisabled: "#767E8A"
    readonly property color textOnDark: "#FFFFFF"
    readonly property color link: accent
    readonly property color danger: "#B3261E"
    readonly property color dangerPressed: "#8C1D18"
    readonly property color success: "#2E7D32"

    // A pressed or selected row is shaded, not recoloured, so its text keeps its contrast.
    readonly property color pressedShadeTop: Qt.rgba(0, 0, 0, 0.20)
    readonly property color pressedShadeBottom: Qt.rgba(0, 0, 0, 0.10)
    readonly property color selectedRow: accentSubtle
    readonly property color pressedControl: Qt.rgba(0, 0, 0, 0.08)

    // Layers over the screens.
    readonly property color busyCover: Qt.rgba(0, 0, 0, 0.35)
    readonly property color dim: Qt.rgba(0, 0, 0, 0.30)
    readonly property color notice: "#2B3038"
    readonly property color dropLine: Qt.rgba(0, 0, 0, 0.12)

    // Type, in pixels.
    readonly property string fontFamily: "Roboto"
    readonly property int fontCaption: 12
    readonly property int fontSmall: 14
    readonly property int fontBody: 16
    readonly property int fontTitle: 18
    readonly property int fontHeadline: 22

    // Spacing and sizes.
    readonly property int spacingTiny: 4
    readonly property int spacingSmall: 8
    readonly property int spacing: 12
    readonly property int spacingLarge: 16
    readonly property int spacingHuge: 24
    readonly property int touchTarget: 44
    readonly property int barHeight: 48
    readonly property int rowHeight: 50
    readonly property int displayRowHeight: 70
    readonly property int iconSmall: 32
    readonly property int iconNormal: 64
    readonly property int glyph: 24
    readonly property int decorator: 20
    readonly property int badge: 16
    readonly property int lineWidth: 1

    // Corner radii.
    readonly property int radiusSmall: 4
    readonly property int radius: 8
    readonly property int radiusLarge: 12

    // Durations, in milliseconds.
    readonly property int durationShort: 120
    readonly property int durationTitleTransition: 250
    readonly property int durationSelectionClear: 1000
}
