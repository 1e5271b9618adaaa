#pragma once

#include <QString>

namespace kelvane {

class KelvaneList;

/// What the platform tells of the display: the stage in pixels, the screen's physical density and the
/// program's density class (160 is the reference; 240 and 320 are the higher classes).
struct DisplayMetrics
{
    int stageWidth = 0;
    int stageHeight = 0;
    double screenDotsPerInch = 160;
    int densityClass = 160;
};

/// Helpers that adapt the user interface to the device: phone or tablet, orientation, dialog sizes, density
/// scaling and the icon pictures. The pictures are built into the program, under the folder ":/".
class Utils
{
public:
    /// Dialog size kinds. The two small names are one kind.
    static inline const QString MODAL_SIZE_SMALL = QStringLiteral("small");
    static inline const QString MODAL_SIZE_SMALL_DIALOG = QStringLiteral("small");
    static inline const QString MODAL_SIZE_LONG_TEXT_ALERT_DIALOG = QStringLiteral("AAA");
    static inline const QString MODAL_SIZE_MEDIUM = QStringLiteral("medium");
    static inline const QString MODAL_SIZE_LARGE = QStringLiteral("large");
    static inline const QString MODAL_SIZE_FULLSCREEN = QStringLiteral("msfh");

    /// A diagonal of 4.9 inches or more.
    static bool isTablet(const DisplayMetrics& display);
    /// Wider than high; a square stage is portrait.
    static bool isLandscape(int stageWidth, int stageHeight);
    static int getModalViewWidth(int stageWidth, const QString& kind);
    static int getModalViewHeight(int stageHeight, const QString& kind);

    /// n × density class ÷ 160.
    static double getWidthForCurrentDPI(double n, int densityClass);
    /// Twice n at 320, 1.5 × n cut to a whole number at 240, n otherwise.
    static int getHeightforDpi(int n, int densityClass);
    /// The density class nearest to a screen's dots per inch, as a device would report it.
    static int densityClassForDpi(double dotsPerInch);

    /// The picture file of an icon identifier, whether it exists or not.
    static QString getImageFile(const QString& imageId);
    /// The address of the identifier's picture, or of the default's when the first has none; the default is not
    /// tested.
    static QString resolveImage(const QString& imageId, const QString& defaultImageId);
    /// The address of the list's small icon, or of the default list icon when the list's template has none.
    static QString resolveListImage(const KelvaneList& list);
};

} // namespace kelvane
