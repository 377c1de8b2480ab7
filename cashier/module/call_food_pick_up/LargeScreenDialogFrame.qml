import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The frame of the TV-screen dialogs: 457 x 339 design units, white with rounded corners, a grey
// title bar with a back arrow at the left, the title, and a close cross at the right. Arrow and
// cross close this dialog only.
Rectangle {
    id: frame
    property string title: ""
    property string namePrefix: "largeScreenDialog"
    default property alias content: body.data
    signal closeTapped()

    implicitWidth: ScreenScale.w(457)
    implicitHeight: ScreenScale.w(339)
    radius: ScreenScale.w(15)
    color: Theme.white
    border.width: Math.max(1, ScreenScale.w(1))
    border.color: Theme.black10
    clip: true

    Rectangle {
        id: bar
        x: frame.border.width
        y: frame.border.width
        width: parent.width - 2 * frame.border.width
        height: ScreenScale.w(48)
        radius: frame.radius - frame.border.width
        color: Theme.surfaceGrey
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
        Item {
            objectName: frame.namePrefix + "Back"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: ScreenScale.w(44)
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/return_icon.png"
                size: 16
            }
            TapHandler { onTapped: frame.closeTapped() }
        }
        AppText {
            objectName: frame.namePrefix + "Title"
            anchors.centerIn: parent
            text: frame.title
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: frame.namePrefix + "Close"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            width: ScreenScale.w(14)
            height: ScreenScale.w(14)
            onTapped: frame.closeTapped()
        }
    }
    Item {
        id: body
        anchors {
            left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom
            leftMargin: frame.border.width; rightMargin: frame.border.width; bottomMargin: frame.border.width
        }
    }
}
