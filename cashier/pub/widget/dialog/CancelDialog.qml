import QtQuick
import Cashier.Kit

// A confirmation with a title and close mark, the message and two buttons (cancel left, confirm
// right). It never closes itself: each button only calls its action.
Item {
    id: root
    objectName: "cancelDialog"
    property QtObject actions: null
    readonly property var texts: actions ? actions.texts : ({})

    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: ScreenScale.w(8)
        color: Theme.white
    }
    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: ScreenScale.w(52)
            Text {
                objectName: "cancelDialogTitle"
                anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                text: root.texts.title || ""
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "cancelDialogClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                size: 16
                onTapped: root.actions.trigger("close")
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Text {
            objectName: "cancelDialogMessage"
            width: parent.width
            topPadding: ScreenScale.w(28)
            bottomPadding: ScreenScale.w(28)
            leftPadding: ScreenScale.w(20)
            rightPadding: ScreenScale.w(20)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.texts.message || ""
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            bottomPadding: ScreenScale.w(20)
            DialogButton {
                objectName: "cancelDialogCancel"
                width: ScreenScale.w(150)
                text: root.texts.negative || ""
                onClicked: root.actions.trigger("cancel")
            }
            DialogButton {
                objectName: "cancelDialogConfirm"
                width: ScreenScale.w(150)
                filled: true
                text: root.texts.positive || ""
                onClicked: root.actions.trigger("confirm")
            }
        }
    }
}
