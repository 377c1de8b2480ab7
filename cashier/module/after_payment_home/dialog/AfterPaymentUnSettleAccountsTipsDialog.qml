import QtQuick
import Cashier.DineIn
import Cashier.Kit

// Leaving the checkout of a re-opened order: settle it later (true) or now (false). A picture
// across the top overlaps the card with the question and the two buttons of equal width.
Item {
    id: root
    objectName: "afterPaymentUnSettleAccountsTipsDialog"

    implicitWidth: ScreenScale.w(400)
    implicitHeight: card.y + card.height

    AppIcon {
        id: picture
        objectName: "unSettleTipsPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        name: "assets/images/alert_top_bag_icon.png"
        size: 64
        z: 1
    }
    Rectangle {
        id: card
        y: picture.height / 2
        width: parent.width
        height: content.implicitHeight + ScreenScale.w(40) + picture.height / 2
        radius: ScreenScale.w(10)
        color: Theme.white
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(20) }
            spacing: ScreenScale.w(24)
            Text {
                objectName: "unSettleTipsMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("reverse_order_un_checkout_tips")
                font.pixelSize: ScreenScale.w(18)
                font.bold: true
                color: Theme.textDark
            }
            Row {
                width: parent.width
                spacing: ScreenScale.w(16)
                DialogButton {
                    objectName: "unSettleTipsLater"
                    width: (parent.width - parent.spacing) / 2
                    text: qsTrId("reverse_order_un_checkout_later")
                    onClicked: Dialogs.closeSelf(root, true)
                }
                DialogButton {
                    objectName: "unSettleTipsNow"
                    width: (parent.width - parent.spacing) / 2
                    filled: true
                    text: qsTrId("reverse_order_un_checkout_immediately")
                    onClicked: Dialogs.closeSelf(root, false)
                }
            }
        }
    }
}
