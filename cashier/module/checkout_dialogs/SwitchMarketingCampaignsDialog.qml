import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// Choosing the one cashier activity of the order, or none.
Rectangle {
    id: root
    objectName: "switchMarketingCampaignsDialog"
    required property string actId
    required property bool isFromQuickMeal

    implicitWidth: ScreenScale.w(403)
    implicitHeight: body.implicitHeight + ScreenScale.w(32)
    color: Theme.white
    radius: ScreenScale.w(10)

    SwitchMarketingCampaignsState { id: switchState; actId: root.actId; isFromQuickMeal: root.isFromQuickMeal }
    Component.onCompleted: switchState.onInit()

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
                text: qsTrId("dialog_selectDiscountActivity")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "switchMarketingClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Grid {
            id: grid
            visible: switchState.tiles.length > 0
            columns: 3
            spacing: ScreenScale.w(10)
            readonly property real tileWidth: (body.width - 2 * spacing) / 3
            Repeater {
                model: switchState.tiles
                delegate: MarketingTile {
                    required property var modelData
                    required property int index
                    objectName: "switchMarketingTile" + index
                    width: grid.tileWidth
                    height: grid.tileWidth / 1.58
                    text: modelData.name
                    badge: modelData.typeName
                    selected: modelData.selected
                    onTapped: switchState.toggle(index)
                }
            }
        }
        DialogButton {
            objectName: "switchMarketingConfirm"
            width: parent.width
            filled: true
            text: qsTrId("determine")
            onClicked: switchState.confirm(root)
        }
    }
}
