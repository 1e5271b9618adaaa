pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kelvane.Ui

// The top of the item screen: the item's picture, title and description, then its creation and modification dates
// with their authors, in two columns when the header is wide enough for both lines and stacked otherwise. A new
// item's header shows no dates and ends below its picture.
Rectangle {
    id: header

    required property ShowItemView view

    // In pixels: the captions' distance from the sides, the gap between a caption and its value, and the top of the
    // first line of captions.
    enum Layout { SIDE_MARGIN = 75, MARGIN = 10, LABELS_POSITION_VERTICAL = 115 }

    readonly property bool existingItem: !view.newItemHeader
    readonly property real neededWidth: Math.max(createdDateLabel.implicitWidth + createdDateText.implicitWidth
                                                 + createdByText.implicitWidth + createdByLabel.implicitWidth,
                                                 modifiedDateLabel.implicitWidth + modifiedDateText.implicitWidth
                                                 + modifiedByText.implicitWidth + modifiedByLabel.implicitWidth)
                                        + 2 * ItemHeader.MARGIN + 2 * ItemHeader.SIDE_MARGIN
    readonly property bool twoColumns: width > neededWidth
    readonly property real captionHeight: createdDateLabel.implicitHeight

    objectName: "itemHeader"
    color: Theme.surface
    clip: true
    implicitHeight: existingItem ? modifiedByText.y + modifiedByText.height + ItemHeader.MARGIN : itemImage.y + itemImage.height + ItemHeader.MARGIN

    AbstractButton {
        id: itemImage

        objectName: "itemImage"
        x: Theme.spacingLarge
        y: Theme.spacingLarge
        width: Theme.iconNormal
        height: Theme.iconNormal
        enabled: header.view.tapToOpen
        Accessible.role: Accessible.Button
        Accessible.name: header.view.headerTitle
        onClicked: header.view.imageTapped(itemImage)

        contentItem: Image {
            source: header.view.image
            sourceSize.width: 128
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
            opacity: itemImage.down ? 0.6 : 1
        }
        background: Item {}
    }

    Label {
        id: itemTitleLabel

        objectName: "itemTitle"
        anchors.left: itemImage.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingLarge
        y: itemImage.y
        text: header.view.headerTitle
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
        color: Theme.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Label {
        id: itemDescriptionLabel

        objectName: "itemDescription"
        anchors.left: itemTitleLabel.left
        anchors.right: itemTitleLabel.right
        anchors.top: itemTitleLabel.bottom
        anchors.topMargin: 2
        text: header.view.description
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    component Caption: Label {
        visible: header.existingItem
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        textFormat: Text.PlainText
    }
    component Value: Label {
        visible: header.existingItem
        font.pixelSize: Theme.fontSmall
        color: Theme.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        // Two columns fit every text; stacked, a long one is cut at the header's edge.
        width: header.twoColumns ? implicitWidth : Math.min(implicitWidth, Math.max(0, header.width - x - ItemHeader.MARGIN))
    }

    // The created line.
    Caption { id: createdDateLabel; x: ItemHeader.SIDE_MARGIN; y: ItemHeader.LABELS_POSITION_VERTICAL; text: Texts.text("createdDate") }
    Value { id: createdDateText; objectName: "createdDate"; x: createdDateLabel.x + createdDateLabel.width + ItemHeader.MARGIN; y: createdDateLabel.y; text: header.view.createdDate }
    Value {
        id: createdByText
        objectName: "createdBy"
        x: header.twoColumns ? header.width - ItemHeader.SIDE_MARGIN - width : createdByLabel.x + createdByLabel.width + ItemHeader.MARGIN
        y: header.twoColumns ? ItemHeader.LABELS_POSITION_VERTICAL : ItemHeader.LABELS_POSITION_VERTICAL + header.captionHeight + 20
        text: header.view.createdBy
    }
    Caption {
        id: createdByLabel
        x: header.twoColumns ? createdByText.x - ItemHeader.MARGIN - width : createdDateLabel.x + createdDateLabel.width - width
        y: createdByText.y
        text: Texts.text("by")
    }

    // The modified line.
    Caption {
        id: modifiedDateLabel
        x: ItemHeader.SIDE_MARGIN
        y: header.twoColumns ? ItemHeader.LABELS_POSITION_VERTICAL + header.captionHeight + ItemHeader.MARGIN : createdByLabel.y + createdByLabel.height + 20
        text: Texts.text("modifiedDate")
    }
    Value { id: modifiedDateText; objectName: "modifiedDate"; x: modifiedDateLabel.x + modifiedDateLabel.width + ItemHeader.MARGIN; y: modifiedDateLabel.y; text: header.view.modifiedDate }
    Value {
        id: modifiedByText
        objectName: "modifiedBy"
        x: header.twoColumns ? header.width - ItemHeader.SIDE_MARGIN - width : modifiedByLabel.x + modifiedByLabel.width + ItemHeader.MARGIN
        y: header.twoColumns ? modifiedDateLabel.y : modifiedDateLabel.y + modifiedDateLabel.height + 20
        text: header.view.modifiedBy
    }
    Caption {
        id: modifiedByLabel
        x: header.twoColumns ? modifiedByText.x - ItemHeader.MARGIN - width : modifiedDateLabel.x + modifiedDateLabel.width - width
        y: modifiedByText.y
        text: Texts.text("by")
    }
}
