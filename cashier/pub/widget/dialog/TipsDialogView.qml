import QtQuick
import Cashier.Kit

// A tip: the title (bold, centred; empty when none), the content and one centred text button.
Item {
    id: root
    objectName: "tipsDialog"
    property QtObject actions: null
    // Esc and the back key close the tip without its button's action.
    readonly property bool closesOnBack: true
    readonly property var texts: actions ? actions.texts : ({})
    implicitWidth: ScreenScale.w(400)
    implicitHeight: column.implicitHeight + ScreenScale.w(40)

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Text {
            objectName: "tipsTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.texts.title || ""
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
            color: Theme.textDark
        }
        Text {
            objectName: "tipsContent"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.texts.content || ""
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        Text {
            objectName: "tipsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            padding: ScreenScale.w(8)
            text: root.texts.button || ""
            font.pixelSize: ScreenScale.w(15)
            color: Theme.accent
            MouseArea {
                anchors.fill: parent
                onClicked: root.actions.trigger("confirm")
            }
        }
    }
}
