import QtQuick
import Cashier.Kit
import Cashier.Options
import Cashier.OrderDetail

// The reprint dialog of an order: its printed tickets, four to a row, each picked by a tap, and
// the buttons that close it or have the server print the picked ones again.
Rectangle {
    id: dialog
    objectName: "orderDetailReprintDialog"
    readonly property real u: ScreenScale.factor
    required property string busiOrderId
    required property var listPrintedFlow
    readonly property alias reprintState: reprintState
    readonly property real pad: 17 * u

    implicitWidth: Dialogs.screenWidth / 2
    implicitHeight: Dialogs.screenHeight * 0.6
    radius: 6 * u
    color: Theme.white
    clip: true

    OrderDetailReprintDialogState { id: reprintState }
    Component.onCompleted: reprintState.start(dialog, dialog.busiOrderId, dialog.listPrintedFlow)

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: dialog.pad }
        height: 30 * dialog.u
        AppText {
            objectName: "reprintTitle"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("reprintReceipt")
            font.pixelSize: 18 * dialog.u
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "reprintClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            size: 20
            u: dialog.u
            onTapped: reprintState.closeTapped()
        }
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 12 * dialog.u }
        height: 1
        color: Theme.divider
    }
    AppText {
        id: hint
        objectName: "reprintHint"
        anchors { left: parent.left; right: parent.right; top: divider.bottom; margins: dialog.pad }
        text: qsTrId("selectTheReceipToReprint")
        elide: Text.ElideRight
        font.pixelSize: 15 * dialog.u
        color: Theme.textSecondary
    }
    GridView {
        id: grid
        objectName: "reprintGrid"
        readonly property real gap: 18 * dialog.u
        anchors { left: parent.left; right: parent.right; top: hint.bottom; bottom: buttons.top
                  leftMargin: dialog.pad; rightMargin: dialog.pad - gap; topMargin: 14 * dialog.u; bottomMargin: 14 * dialog.u }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 4
        cellHeight: (cellWidth - gap) / 2.3 + gap
        model: reprintState.entries
        delegate: Item {
            id: cell
            required property int index
            required property var modelData
            objectName: "reprintEntry" + index
            width: grid.cellWidth
            height: grid.cellHeight
            RemarkContainer {
                anchors { fill: parent; rightMargin: grid.gap; bottomMargin: grid.gap }
                chosen: cell.modelData.selected
                remarkText: cell.modelData.name
            }
            MouseArea {
                anchors { fill: parent; rightMargin: grid.gap; bottomMargin: grid.gap }
                onClicked: reprintState.toggle(cell.index)
            }
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: dialog.pad }
        spacing: 16 * dialog.u
        DialogButton {
            objectName: "reprintCancel"
            width: 120 * dialog.u
            text: qsTrId("cancel")
            onClicked: reprintState.closeTapped()
        }
        DialogButton {
            objectName: "reprintDetermine"
            width: 120 * dialog.u
            filled: true
            text: qsTrId("determine")
            onClicked: reprintState.determineTapped()
        }
    }
}
