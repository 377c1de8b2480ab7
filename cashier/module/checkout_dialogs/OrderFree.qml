import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The reason for letting a guest off the whole order; the checkout records and settles it.
Rectangle {
    id: root
    objectName: "orderFreeDialog"
    required property bool isFromQuickMeal

    implicitWidth: ScreenScale.w(475)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    color: Theme.white
    radius: ScreenScale.w(10)

    OrderFreeState { id: freeState; isFromQuickMeal: root.isFromQuickMeal }
    MouseArea { anchors.fill: parent; onClicked: reasons.dropFocus() }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                objectName: "orderFreeTitle"
                anchors.centerIn: parent
                text: qsTrId("orderFreeTitle")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "orderFreeClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Row {
            Text { text: "*"; color: Theme.negativeBright; font.pixelSize: ScreenScale.w(14) }
            Text { text: qsTrId("freeOrder"); color: Theme.textPrimary; font.pixelSize: ScreenScale.w(14) }
        }
        ReasonChipsField {
            id: reasons
            width: parent.width
            choice: freeState
            namePrefix: "orderFree"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton { objectName: "orderFreeCancel"; width: ScreenScale.w(150); text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton {
                objectName: "orderFreeConfirm"
                width: ScreenScale.w(150)
                filled: true
                text: qsTrId("determine")
                onClicked: freeState.confirm(root)
            }
        }
    }
}
