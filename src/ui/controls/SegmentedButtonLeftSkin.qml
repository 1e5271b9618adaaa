import QtQuick
import Kelvane.Ui

// The left-hand one of two buttons that stand side by side.
SegmentedButton {
    objectName: "segmentedButtonLeft"
    skinUp: Icons.picture("segmentLeftUp")
    skinDown: Icons.picture("segmentLeftDown")
    basePicture: Icons.picture("segmentLeftBase")
}
