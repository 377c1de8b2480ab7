import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The shop's cashier order way: number plate, table, either, or neither.
Rectangle {
    id: root
    objectName: "setAdvanceOrderTypeDialog"
    required property bool isFromQuickMeal

    implicitWidth: ScreenScale.w(475)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    color: Theme.white
    radius: ScreenScale.w(10)

    SetAdvanceOrderTypeState { id: wayState; isFromQuickMeal: root.isFromQuickMeal }
    Component.onCompleted: wayState.onInit()

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(18)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTrId("select_cashier_way")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "orderWayClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        // The four ways in a row, or two rows of two where a label's longest part that may not
        // be broken does not fit a quarter of the row.
        Flow {
            id: ways
            width: parent.width
            readonly property real wayHeight: {
                let h = 0
                for (let i = 0; i < wayButtons.count; ++i)
                    if (wayButtons.itemAt(i))
                        h = Math.max(h, wayButtons.itemAt(i).implicitHeight)
                return h
            }
            readonly property int columns: {
                let widest = 0
                for (let i = 0; i < wayButtons.count; ++i)
                    if (wayButtons.itemAt(i))
                        widest = Math.max(widest, wayButtons.itemAt(i).unbrokenWidth)
                return widest <= (width - 3 * spacing) / 4 ? 4 : 2
            }
            spacing: ScreenScale.w(10)
            Repeater {
                id: wayButtons
                model: wayState.ways
                delegate: OrderTypeButton {
                    required property var modelData
                    objectName: "orderWay" + modelData.code
                    width: (ways.width - (ways.columns - 1) * ways.spacing) / ways.columns
                    // The four ways share the height of the one with the longest label.
                    height: ways.wayHeight
                    text: LineBreaks.keepKanaWhole(qsTrId(modelData.label))
                    selected: wayState.cashierOrderWay === modelData.code
                    onTapped: wayState.cashierOrderWay = modelData.code
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton { objectName: "orderWayCancel"; width: ScreenScale.w(150); text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton { objectName: "orderWayDetermine"; width: ScreenScale.w(150); filled: true; text: qsTrId("determine"); onClicked: wayState.determine(root) }
        }
    }
}
