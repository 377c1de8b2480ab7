import QtQuick
import Cashier.Kit

// A tab: the text centred and large; selected it is blue with a thin blue bar along the bottom.
Item {
    id: tab
    property string text: ""
    property bool selected: false
    signal tapped()

    implicitWidth: ScreenScale.w(100)
    implicitHeight: ScreenScale.w(44)

    AppText {
        anchors.centerIn: parent
        text: tab.text
        face: AppText.Design
        size: AppText.Emphasis
        color: tab.selected ? Theme.accentBright : Theme.textHint
    }
    Rectangle {
        objectName: "underline"
        visible: tab.selected
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, ScreenScale.w(2))
        color: Theme.accentBright
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.tapped()
    }
}
