import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// One payment-method tile: a rounded square in the method's colour with its icon and its name
// under it; a tap anywhere runs onTap. payTypeInfo is the shop's PayTypeInfo.
Rectangle {
    id: tile
    objectName: "payTypeItem"

    property var payTypeInfo
    signal tap()
    readonly property alias tileState: rules

    PayTypeItemState {
        id: rules
        payTypeInfo: tile.payTypeInfo
    }

    implicitWidth: ScreenScale.w(96)
    implicitHeight: ScreenScale.w(96)
    radius: ScreenScale.w(8)
    color: rules.tileColor
    border.width: 1
    border.color: Theme.borderLight

    Item {
        id: iconBox
        objectName: "payTypeIcon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.12 }
        width: parent.width * 0.46
        height: width
        // The custom icon leaves the bottom of its box to its caption, so the caption never
        // covers the picture.
        AppIcon {
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            width: rules.customIcon ? parent.height * 0.7 : parent.width
            height: width
            name: rules.iconName
            size: 48
            u: width / 48
            // The method's name is written under the icon.
            namedBeside: true
        }
    }
    // A band across the tile's width at the icon's foot: the caption ("custom" in the longer
    // languages, a method's name) reads whole on one line.
    Rectangle {
        objectName: "payTypeIconCaptionStrip"
        visible: rules.customIcon
        anchors { bottom: iconBox.bottom; horizontalCenter: parent.horizontalCenter }
        width: tile.width - 2 * ScreenScale.w(4)
        height: iconBox.height * 0.3
        color: Theme.black40
        AppText {
            objectName: "payTypeIconCaption"
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // qsTrId in the view, so that the caption follows a change of language.
            text: rules.shopMade ? qsTrId("custom") : rules.iconCaption
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.white
            font.pixelSize: Math.max(1, height * 0.7)
        }
    }
    AppText {
        objectName: "payTypeName"
        anchors { left: parent.left; right: parent.right; top: iconBox.bottom; topMargin: parent.height * 0.04; margins: ScreenScale.w(4) }
        horizontalAlignment: Text.AlignHCenter
        text: rules.paymentName
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: Qt.colorEqual(rules.tileColor, Theme.white) ? Theme.textPrimary : Theme.white
        size: AppText.Caption
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.tap()
    }
}
