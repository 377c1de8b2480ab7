import QtQuick
import Cashier.CartDialogs
import Cashier.Kit

// The edit price dialog: a new sale price for the SKU in yuan, sent to the server before the
// dialog hands it back in fen.
Item {
    id: root
    objectName: "editPriceDialog"
    // The goods' name, shown as the title.
    required property string name
    // The current price in fen.
    required property real price
    required property string skuId
    required property string spuId

    implicitWidth: ScreenScale.w(460)
    implicitHeight: content.implicitHeight + ScreenScale.w(40)

    EditPriceDialogState {
        id: dialogState
        price: String(root.price)
        skuId: root.skuId
        spuId: root.spuId
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                objectName: "editPriceTitle"
                anchors { left: parent.left; right: close.left; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                text: root.name
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                id: close
                objectName: "editPriceClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(52)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderInput
            Text {
                objectName: "editPriceEntry"
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: dialogState.entry
                color: Theme.textPrimary
                font.pixelSize: ScreenScale.w(24)
            }
        }
        Grid {
            columns: 3
            spacing: ScreenScale.w(2)
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "del"]
                delegate: CustomKeyBoardBtn {
                    required property string modelData
                    objectName: "editPriceKey_" + (modelData === "." ? "point" : modelData)
                    width: ScreenScale.w(138)
                    height: ScreenScale.w(50)
                    onTap: modelData === "del" ? dialogState.backspace() : dialogState.key(modelData)
                    Text {
                        visible: modelData !== "del"
                        text: modelData
                        color: Theme.textPrimary
                        font.pixelSize: ScreenScale.w(18)
                    }
                    AppIcon { visible: modelData === "del"; name: "assets/images/keyboard_backspace_outlined.png"; size: 24 }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(12)
            DialogButton { objectName: "editPriceCancel"; text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton { objectName: "editPriceConfirm"; filled: true; text: qsTrId("determine"); onClicked: dialogState.confirm(root) }
        }
    }
}
