/*
 * Checks the icon pictures in two ways: pixel by pixel from the resource folders, and drawn
 * together on one QML sheet. Both tests take their files from the same folder listing, so a new
 * picture is covered without a change here. The sheet gets its identifiers only after loading,
 * counts the images that become ready, and is captured once all of them are.
 */
#include "UiFixture.h"

#include <QDirIterator>
#include <QImage>

namespace kelvane {
namespace {

// Lists the folder itself without its subfolders; a folder that does not exist gives an empty
// list.
QStringList picturesIn(const QString& folder)
{
    QStringList files;
    QDirIterator entries(folder, {u"*.png"_qs}, QDir::Files);
    while (entries.hasNext())
        files << entries.next();
    // QDirIterator promises no order, and the sheet should look the same on each run.
    files.sort();
    return files;
}

// Each picture decodes, is not blank, and the black-and-white forms hold no colour.
TEST(IconSet, DrawsEveryPicture)
{
    const QStringList files = picturesIn(u":/assets/items"_qs) + picturesIn(u":/assets/embedded"_qs);
    // Without this, empty folders would let the loop pass with nothing checked.
    ASSERT_GT(files.size(), 100);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // One format for all pictures makes the channel comparison below valid. A file that cannot
        // be decoded stays null through the conversion.
        const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        int opaque = 0;
        bool coloured = false;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) > 128)
                    ++opaque;
                // Differences of up to 8 between neighbouring channels pass as grey: 100, 104, 110
                // is grey, 100, 100, 120 is a colour. Fully transparent pixels are left out, as
                // their colour cannot be seen.
                if (qAlpha(pixel) > 0
                    && (qAbs(qRed(pixel) - qGreen(pixel)) > 8 || qAbs(qGreen(pixel) - qBlue(pixel)) > 8))
                    coloured = true;
            }
        }
        // More than a fiftieth of the pixels must be mostly opaque; at 32 by 32 that means at
        // least 21.
        EXPECT_GT(opaque, picture.width() * picture.height() / 50);
        if (file.endsWith(u"_bw.png"_qs)) {
            EXPECT_FALSE(coloured);
        }
    }
}

using IconSheet = UiFixture;

// All icons on one sheet, by identifier, as rows and the item screen show them.
TEST_F(IconSheet, ShowsEveryIconAtItsSize)
{
    QStringList ids;
    for (const QString& file : picturesIn(u":/assets/items"_qs))
        ids << QFileInfo(file).completeBaseName();
    QQuickItem* sheet = load(R"(
        Rectangle {
            id: sheet
            property var ids: []
            property int ready: 0
            color: Theme.surface
            Flow {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                Repeater {
                    model: sheet.ids
                    delegate: Column {
                        required property string modelData
                        width: 84
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            readonly property bool normal: modelData.indexOf("normal") >= 0
                            width: normal ? Theme.iconNormal : Theme.iconSmall
                            height: width
                            sourceSize: Qt.size(width, height)
                            source: Icons.imageFile(modelData)
                            onStatusChanged: if (status === Image.Ready) sheet.ready += 1
                        }
                        Label {
                            width: parent.width
                            text: modelData
                            font.pixelSize: 9
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideMiddle
                        }
                    }
                }
            }
        })",
                             QSize(1600, 1400));
    ASSERT_TRUE(sheet);
    sheet->setProperty("ids", ids);
    // An image that fails to load does not raise the count, so the wait fails and the message
    // tells how many were ready.
    ASSERT_TRUE(waitUntil([&] { return sheet->property("ready").toInt() == ids.size(); }))
        << sheet->property("ready").toInt() << " of " << ids.size();
    shoot(u"IconSheet"_qs);
}

} // namespace
} // namespace kelvane
