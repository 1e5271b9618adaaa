import QtQuick
import Kelvane.Ui

// The right-hand one of two buttons that stand side by side.
SegmentedButton {
    objectName: "segmentedButtonRight"
    skinUp: Icons.picture("segmentRightUp")
    skinDown: Icons.picture("segmentRightDown")
    basePicture: Icons.picture("segmentRightBase")
}
