import QtQuick
import Cashier.SellingCore
import Cashier.Kit

// The commission staff picker: a title bar, a grid of staff tiles (four to a row, the chosen one
// with a thick blue border) and the cancel and confirm buttons. The picker's controller is
// `logic` (QuickMealPersonSelect); the view loads the staff after its first frame.
Item {
    id: root
    objectName: "quickMealPersonSelect"
    property QtObject logic: null
    readonly property var staffRows: logic ? logic.staff : []

    implicitWidth: ScreenScale.w(759)
    implicitHeight: ScreenScale.w(378)
    width: implicitWidth
    height: implicitHeight

    Component.onCompleted: Qt.callLater(function() { if (root.logic) root.logic.load() })

    Rectangle {
        anchors.fill: parent
        radius: ScreenScale.w(6)
        color: Theme.white
    }
    Item {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(52)
        Text {
            objectName: "quickMealPersonSelectTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("table_open_select_commission_title")
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textDark
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.divider }
    }
    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: buttons.top
                  leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20); topMargin: ScreenScale.w(16) }
        Text {
            objectName: "quickMealPersonSelectEmpty"
            visible: root.staffRows.length === 0
            anchors.centerIn: parent
            text: qsTrId("table_open_staff_no_data")
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textHint
        }
        GridView {
            id: grid
            objectName: "quickMealPersonSelectGrid"
            visible: root.staffRows.length > 0
            anchors.fill: parent
            clip: true
            cellWidth: width / 4
            cellHeight: cellWidth * 113 / 169 + ScreenScale.w(10)
            model: root.staffRows
            delegate: Item {
                id: tileCell
                required property var modelData
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    objectName: "quickMealPersonSelectTile" + tileCell.index
                    anchors { fill: parent; margins: ScreenScale.w(5) }
                    radius: ScreenScale.w(6)
                    color: Theme.white
                    border.width: tileCell.modelData.isSelected ? ScreenScale.w(2) : 1
                    border.color: tileCell.modelData.isSelected ? Theme.accent : Theme.borderTile
                    Column {
                        anchors.centerIn: parent
                        spacing: ScreenScale.w(6)
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "assets/images/img_avatar_new.png"
                            size: 40
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: grid.cellWidth - ScreenScale.w(20)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: tileCell.modelData.staffName || ""
                            font.pixelSize: ScreenScale.w(14)
                            color: Theme.textPrimary
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.logic.tap(tileCell.index)
                    }
                }
            }
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: ScreenScale.w(20); bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "quickMealPersonSelectCancel"
            width: ScreenScale.w(120)
            text: qsTrId("quick_meal_commission_cancel")
            onClicked: root.logic.cancel()
        }
        DialogButton {
            objectName: "quickMealPersonSelectConfirm"
            width: ScreenScale.w(120)
            filled: true
            text: qsTrId("quick_meal_commission_confirm")
            onClicked: root.logic.confirm()
        }
    }
}
