import QtQuick
import Cashier.CartDialogs
import Cashier.Kit

// The quantity block of the return dishes panel: minus, the quantity and plus over the give
// keypad, or the weight alone for weighed goods.
Item {
    id: root
    property QtObject block: null

    Row {
        id: line
        width: root.width
        height: ScreenScale.w(44)
        spacing: ScreenScale.w(14)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("quantityOfReturnedDishes")
            color: Theme.textPrimary
            font.pixelSize: ScreenScale.w(14)
        }
        Text {
            objectName: "returnDishesWeight"
            visible: root.block !== null && root.block.isWeightGood
            anchors.verticalCenter: parent.verticalCenter
            text: root.block ? root.block.weightText : ""
            color: Theme.accentBright
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
        }
        Row {
            visible: root.block !== null && !root.block.isWeightGood
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(10)
            Rectangle {
                objectName: "returnDishesMinus"
                width: ScreenScale.w(32); height: width; radius: width / 2
                color: Theme.surfaceGrey
                Text { anchors.centerIn: parent; text: "—"; color: Theme.textPrimary; font.pixelSize: ScreenScale.w(14) }
                MouseArea { anchors.fill: parent; onClicked: root.block.minus() }
            }
            Text {
                objectName: "returnDishesQuantity"
                width: ScreenScale.w(60)
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.block ? root.block.shownQuantity : ""
                color: Theme.textPrimary
                font.pixelSize: ScreenScale.w(18)
                font.bold: true
            }
            Rectangle {
                objectName: "returnDishesPlus"
                width: ScreenScale.w(32); height: width; radius: width / 2
                color: Theme.accentBright
                Text { anchors.centerIn: parent; text: "+"; color: Theme.white; font.pixelSize: ScreenScale.w(16) }
                MouseArea { anchors.fill: parent; onClicked: root.block.plus() }
            }
        }
    }
    MyGiveKeyboard {
        visible: root.block !== null && !root.block.isWeightGood
        anchors { left: parent.left; right: parent.right; top: line.bottom; topMargin: ScreenScale.w(10); bottom: parent.bottom }
        onKeyDown: (event) => root.block.key(event.key)
    }
}
