import QtQuick
import Cashier.CartDialogs
import Cashier.Kit

// How many rows the goods-group label bar shows (1 to 5).
Item {
    id: root
    objectName: "labelRowCountSwitchDialog"
    // The row count in force when the dialog opens.
    required property int lineCount
    property int initialLine: lineCount

    implicitWidth: ScreenScale.w(300)
    implicitHeight: content.implicitHeight + ScreenScale.w(32)

    LabelRowCountSwitchState {
        id: dialogState
        initialLine: root.initialLine
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(6)
        Item {
            width: parent.width
            height: ScreenScale.w(30)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTrId("setRowsNum")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "labelRowsClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Repeater {
            model: dialogState.optionCount
            delegate: Item {
                required property int index
                readonly property int value: index + 1
                objectName: "labelRowsOption" + value
                width: content.width
                height: ScreenScale.w(36)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.value + qsTrId("row")
                    color: Theme.textPrimary
                    font.pixelSize: ScreenScale.w(14)
                }
                AppIcon {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    name: dialogState.line === parent.value ? "assets/images/select_selected_icon.png" : "assets/images/select_normal_icon.png"
                    size: 18
                }
                MouseArea { anchors.fill: parent; onClicked: dialogState.line = parent.value }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(12)
            DialogButton { objectName: "labelRowsCancel"; text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton { objectName: "labelRowsConfirm"; filled: true; text: qsTrId("determine"); onClicked: dialogState.confirm(root) }
        }
    }
}
