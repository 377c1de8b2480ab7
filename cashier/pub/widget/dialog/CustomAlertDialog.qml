import QtQuick
import Cashier.Kit

// The picture alert: a header with the title and a close mark, the status picture, the message
// and two buttons. Cancel runs its action, then closes; confirm runs its action only. On a screen
// too low for the card the buttons stay in view and the top scrolls away.
Item {
    id: root
    objectName: "customAlertDialog"
    required property QtObject actions
    readonly property var texts: actions ? actions.texts : ({})
    readonly property real maxHeight: Dialogs.screenHeight - ScreenScale.w(40)
    implicitWidth: ScreenScale.w(440)
    implicitHeight: Math.min(column.implicitHeight, maxHeight)

    Flickable {
        id: scroller
        objectName: "customAlertScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        contentY: Math.max(0, contentHeight - height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: root.width
            Item {
                width: parent.width
                height: ScreenScale.w(52)
                Text {
                    objectName: "customAlertTitle"
                    anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                    text: root.texts.title || ""
                    font.pixelSize: ScreenScale.w(16)
                    font.bold: true
                    color: Theme.textDark
                }
                DialogCloseMark {
                    objectName: "customAlertClose"
                    anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                    size: 16
                    onTapped: root.actions.trigger("close")
                }
            }
            AppIcon {
                objectName: "customAlertImage"
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.texts.image || ""
                visible: name !== ""
                size: 120
                height: visible ? implicitHeight : 0
            }
            Text {
                objectName: "customAlertMessage"
                width: parent.width
                padding: ScreenScale.w(20)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.texts.message || ""
                font.pixelSize: ScreenScale.w(18)
                font.bold: true
                color: Theme.textPrimary
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: ScreenScale.w(16)
                bottomPadding: ScreenScale.w(20)
                DialogButton {
                    objectName: "customAlertCancel"
                    width: ScreenScale.w(180)
                    text: root.texts.negative || ""
                    onClicked: root.actions.trigger("cancel")
                }
                DialogButton {
                    objectName: "customAlertConfirm"
                    width: ScreenScale.w(180)
                    filled: true
                    text: root.texts.positive || ""
                    onClicked: root.actions.trigger("confirm")
                }
            }
        }
    }
}
