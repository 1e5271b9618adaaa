/*
 * Computes display-dependent sizes and finds the picture files of icon identifiers. The size
 * helpers are pure arithmetic on the values passed in, while the picture helpers test the built-in
 * resources and fall back to a default identifier. Images supplies the identifiers for lists.
 */
#include "presenters/icons/Utils.h"

#include "presenters/icons/Images.h"

#include <QFile>
#include <QUrl>

#include <cmath>

namespace kelvane {
namespace {

// A fraction of 0 marks a direction in which the kind has no size of its own.
struct ModalFractions
{
    QStringView kind;
    double width;
    double height;
};

// Looked up in this order; a kind that is not here, or whose fraction is 0 for the direction, gets 0.9.
constexpr ModalFractions modalSizes[] = {
    {u"small", 0.35, 0.3},
    {u"AAA", 0, 0.5},
    {u"medium", 0.55, 0.7},
    {u"msfh", 0.95, 0},
};
constexpr double otherModalFraction = 0.9;

// The member pointer picks width or height, so one lookup serves both. "AAA" has width 0 and gets
// 0.9 of the stage width, but 0.5 of its height.
double modalFraction(const QString& kind, double ModalFractions::*direction)
{
    for (const ModalFractions& size : modalSizes) {
        if (size.kind == kind && size.*direction > 0)
            return size.*direction;
    }
    return otherModalFraction;
}

constexpr double tabletDiagonalInches = 4.9;

} // namespace

bool Utils::isTablet(const DisplayMetrics& display)
{
    // An unknown density counts as a phone and keeps the divisions below from dividing by zero.
    if (display.screenDotsPerInch <= 0)
        return false;
    const double width = display.stageWidth / display.screenDotsPerInch;
    const double height = display.stageHeight / display.screenDotsPerInch;
    // 1280 × 800 at 160 dots per inch is 8 by 5 inches, about 9.4 across, so a tablet; 1920 × 1080
    // at 480 is about 4.6, so not.
    return std::sqrt(width * width + height * height) >= tabletDiagonalInches;
}

bool Utils::isLandscape(int stageWidth, int stageHeight)
{
    return stageWidth > stageHeight;
}

int Utils::getModalViewWidth(int stageWidth, const QString& kind)
{
    return static_cast<int>(stageWidth * modalFraction(kind, &ModalFractions::width));
}

int Utils::getModalViewHeight(int stageHeight, const QString& kind)
{
    return static_cast<int>(stageHeight * modalFraction(kind, &ModalFractions::height));
}

double Utils::getWidthForCurrentDPI(double n, int densityClass)
{
    return n * densityClass / 160.0;
}

int Utils::getHeightforDpi(int n, int densityClass)
{
    if (densityClass == 320)
        return 2 * n;
    // The cast drops the fraction: 5 gives 7, not 8.
    if (densityClass == 240)
        return static_cast<int>(1.5 * n);
    return n;
}

int Utils::densityClassForDpi(double dotsPerInch)
{
    // The classes of the platform, each taking the densities up to the middle of the gap to the next.
    if (dotsPerInch < 140)
        return 120;
    // The upper bounds are exclusive, so exactly 200 already belongs to class 240.
    if (dotsPerInch < 200)
        return 160;
    if (dotsPerInch < 280)
        return 240;
    if (dotsPerInch < 400)
        return 320;
    if (dotsPerInch < 560)
        return 480;
    return 640;
}

QString Utils::getImageFile(const QString& imageId)
{
    return u":/assets/items/"_qs + imageId + u".png"_qs;
}

QString Utils::resolveImage(const QString& imageId, const QString& defaultImageId)
{
    // QFile takes the ":/" form of a resource path, whereas a QUrl needs the "qrc" scheme in front
    // of it.
    const QString file = getImageFile(QFile::exists(getImageFile(imageId)) ? imageId : defaultImageId);
    return QUrl(u"qrc"_qs + file).toString();
}

QString Utils::resolveListImage(const KelvaneList& list)
{
    return resolveImage(Images::getListImageId(list, Images::SIZE_SMALL),
                        Images::getDefaultListImageId(list, Images::SIZE_SMALL));
}

} // namespace kelvane
