import QtQuick
import Cashier.Kit

// One card of the connection kind choice: its picture, title and description lines, centred.
Rectangle {
    id: card
    property string image: ""
    property string title: ""
    property string des1: ""
    property string des2: ""
    signal tapped()

    width: ScreenScale.w(170)
    height: ScreenScale.w(210)
    radius: ScreenScale.w(8)
    color: Theme.surfaceLight
    border.color: Theme.borderLight
    border.width: 1

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: ScreenScale.w(28)
                  leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
        spacing: ScreenScale.w(10)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: card.image
            size: 56
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textPrimary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.des1
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textHint
        }
        Text {
            width: parent.width
            visible: card.des2 !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.des2
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textHint
        }
    }
    TapHandler { onTapped: card.tapped() }
}
