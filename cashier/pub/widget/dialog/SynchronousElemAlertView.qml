import QtQuick
import Cashier.Kit

// The notice about a delivery-platform goods synchronisation. Its close mark and its full-width
// button both close it without a value; the button reads "关闭" in every language.
Item {
    id: root
    objectName: "synchronousElemAlert"
    property QtObject actions: null
    readonly property var texts: actions ? actions.texts : ({})
    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: ScreenScale.w(52)
            Text {
                objectName: "synchronousTitle"
                anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                text: root.texts.title || ""
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "synchronousClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                size: 16
                onTapped: root.actions.trigger("close")
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/synchronous_icon.png"
        }
        Text {
            objectName: "synchronousMessage"
            width: parent.width
            padding: ScreenScale.w(20)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.texts.message || ""
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        Item {
            width: parent.width
            height: ScreenScale.w(64)
            DialogButton {
                objectName: "synchronousDone"
                anchors { fill: parent; margins: ScreenScale.w(12) }
                filled: true
                text: "关闭"
                onClicked: root.actions.trigger("close")
            }
        }
    }
}
