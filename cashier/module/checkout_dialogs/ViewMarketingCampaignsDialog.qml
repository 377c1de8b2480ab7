import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The activity tags of one goods item.
Rectangle {
    id: root
    objectName: "viewMarketingCampaignsDialog"
    required property var marketingTags

    implicitWidth: ScreenScale.w(403)
    implicitHeight: body.implicitHeight + ScreenScale.w(32)
    color: Theme.white
    radius: ScreenScale.w(10)

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTrId("dialog_productActivities")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "viewMarketingClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Grid {
            id: grid
            columns: 3
            spacing: ScreenScale.w(10)
            readonly property real tileWidth: (body.width - 2 * spacing) / 3
            Repeater {
                model: root.marketingTags ? root.marketingTags : []
                delegate: MarketingTile {
                    required property var modelData
                    required property int index
                    objectName: "viewMarketingTile" + index
                    width: grid.tileWidth
                    height: grid.tileWidth / 1.58
                    text: modelData
                    badge: modelData
                }
            }
        }
    }
}
