import QtQuick
import Cashier.Kit
import Cashier.Peripheral

// The frame of the serial device dialogs: a title with a close icon, the rows, and two buttons at
// the bottom.
Rectangle {
    id: frame
    property string title: ""
    property string cancelText: ""
    property string confirmText: ""
    property string closeName: "peripheralClose"
    property string cancelName: "peripheralCancel"
    property string confirmName: "peripheralConfirm"
    default property alias rows: rowColumn.data
    signal closeTapped()
    signal cancelTapped()
    signal confirmTapped()

    implicitWidth: ScreenScale.w(460)
    implicitHeight: column.implicitHeight + ScreenScale.w(40)
    radius: ScreenScale.w(15)
    color: Theme.white

    DialogCloseMark {
        objectName: frame.closeName
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        width: ScreenScale.w(14)
        height: ScreenScale.w(14)
        onTapped: frame.closeTapped()
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        AppText {
            objectName: "peripheralTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: frame.title
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Column {
            id: rowColumn
            width: parent.width
            spacing: ScreenScale.w(14)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: frame.cancelName
                width: ScreenScale.w(140)
                text: frame.cancelText
                onClicked: frame.cancelTapped()
            }
            DialogButton {
                objectName: frame.confirmName
                width: ScreenScale.w(140)
                filled: true
                text: frame.confirmText
                onClicked: frame.confirmTapped()
            }
        }
    }
}
