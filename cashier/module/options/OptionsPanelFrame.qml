import QtQuick
import Cashier.Kit
import Cashier.Options

// The white panel of the option dialogs, 724/1080 of the screen wide and the screen height less 56
// units high: a title bar (title at the left, a close icon whose whole box reacts) over the body.
Rectangle {
    id: frame
    objectName: "optionsPanelFrame"

    property string title: ""
    readonly property real u: ScreenScale.factor
    readonly property real bodyTop: titleBar.height
    default property alias body: bodyArea.data
    signal closeTapped()

    width: ScreenScale.w(724)
    height: (Window.window ? Window.window.height : 1080) - ScreenScale.w(56)
    color: Theme.white

    // Touches on the panel stay on the panel.
    MouseArea { anchors.fill: parent }

    Item {
        id: titleBar
        width: parent.width
        height: 56 * frame.u
        AppText {
            objectName: "optionsTitle"
            anchors.left: parent.left
            anchors.leftMargin: 16 * frame.u
            anchors.right: closeBox.left
            anchors.verticalCenter: parent.verticalCenter
            text: frame.title
            elide: Text.ElideRight
            font.pixelSize: 20 * frame.u
            font.bold: true
            color: Theme.textStrong
        }
        Item {
            id: closeBox
            // Esc and the back key in the dialog do what a tap here does.
            readonly property bool dialogCloseMark: true
            signal tapped()
            onTapped: frame.closeTapped()
            objectName: "optionsClose"
            anchors.right: parent.right
            width: 56 * frame.u
            height: parent.height
            AppIcon {
                anchors.centerIn: parent
                name: "closed_icon"
                size: 22
            }
            MouseArea {
                anchors.fill: parent
                onClicked: closeBox.tapped()
            }
        }
    }
    Item {
        id: bodyArea
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
