import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The body of the terminal and order-source dialogs: the title with the close mark, one tile per
// entry flowing into as many lines as needed (a chosen tile blue-bordered with the check badge),
// and cancel and confirm. Cancel and the mark close without a change; confirm hands the choice
// to the settings panel and closes.
Item {
    id: dialog
    required property CallFoodPickUpSetupChoiceLogic logic
    property string title: ""

    implicitWidth: ScreenScale.w(560)
    implicitHeight: header.height + tiles.implicitHeight + ScreenScale.w(40) + footer.height

    Rectangle {
        id: header
        width: parent.width
        height: ScreenScale.w(52)
        color: Theme.surfaceGrey
        radius: ScreenScale.w(8)
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.title
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "callFoodPickUpSetupChoiceClose"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(16)
            anchors.verticalCenter: parent.verticalCenter
            onTapped: dialog.logic.close()
        }
    }
    Flow {
        id: tiles
        x: ScreenScale.w(20)
        y: header.height + ScreenScale.w(20)
        width: parent.width - 2 * x
        spacing: ScreenScale.w(12)
        Repeater {
            model: dialog.logic ? dialog.logic.items : []
            delegate: Rectangle {
                id: tile
                required property int index
                required property var modelData
                objectName: "callFoodPickUpSetupChoice_" + index
                width: Math.max(ScreenScale.w(120), label.implicitWidth + ScreenScale.w(40))
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: Theme.white
                border.width: Math.max(1, ScreenScale.w(1))
                border.color: tile.modelData.chosen ? Theme.accent : Theme.borderLight
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: tile.modelData.title
                    size: AppText.Body
                    color: tile.modelData.chosen ? Theme.accent : Theme.textPrimary
                }
                AppIcon {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: ScreenScale.w(2)
                    name: tile.modelData.chosen ? "assets/images/order_receiving_type_check_icon.png"
                                                : "assets/images/order_receiving_type_uncheck_icon.png"
                    size: 14
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.logic.itemClicked(tile.index) }
            }
        }
    }
    Row {
        id: footer
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(20)
        height: ScreenScale.w(72)
        spacing: ScreenScale.w(12)
        Rectangle {
            objectName: "callFoodPickUpSetupChoiceCancel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(100), cancelLabel.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.white
            border.color: Theme.borderLight
            border.width: 1
            AppText {
                id: cancelLabel
                anchors.centerIn: parent
                text: qsTrId("call_food_pick_up_setup_order_source_cancel")
                size: AppText.Body
                color: Theme.textPrimary
            }
            MouseArea { anchors.fill: parent; onClicked: dialog.logic.close() }
        }
        Rectangle {
            objectName: "callFoodPickUpSetupChoiceConfirm"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(100), confirmLabel.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                id: confirmLabel
                anchors.centerIn: parent
                text: qsTrId("call_food_pick_up_setup_order_source_confirm")
                size: AppText.Body
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    // The choice goes to the panel before the dialog (and its controller) goes.
                    const logic = dialog.logic
                    logic.confirmButtonClick()
                    logic.close()
                }
            }
        }
    }
}
