import QtQuick
import Cashier.AppBar
import Cashier.Kit

// One button of the title bar: the 24-unit icon (or a round network picture), the label under it
// and, for the message centre, the unread badge at its upper right. The button is 48 units wide,
// wider when its label needs more: a label is never drawn smaller to fit. A label wider than
// `labelRoom` takes a second line between its words (its longest word always has its room).
Item {
    id: button

    property string iconAsset: ""
    property string label: ""
    // White on the blue title bar; bars on white give a dark one.
    property color labelColor: Theme.white
    property string imageUrl: ""
    property bool showUnreadBadge: false
    // "" hides the badge; otherwise the total or "99+".
    property string unreadText: ""
    // The icon itself, when the button draws something else than a picture name.
    property Component iconItem: null
    // The width a label may take on one line before it wraps; 0: no limit.
    property real labelRoom: 0
    // The width the button takes with its label on one line.
    readonly property real naturalWidth: Math.max(ScreenScale.w(48), Math.ceil(labelText.implicitWidth)) + ScreenScale.w(showUnreadBadge ? 5 : 0)
    signal tapped()

    implicitWidth: labelText.width + ScreenScale.w(showUnreadBadge ? 5 : 0)
    // A label on two lines lengthens the button, so that its tap area holds it.
    implicitHeight: Math.max(ScreenScale.w(48), labelText.y + labelText.height)

    Item {
        id: iconBox
        width: ScreenScale.w(24)
        height: width
        anchors.horizontalCenter: labelText.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: labelText.lineCount > 1 ? ScreenScale.w(1) : ScreenScale.w(4)
        AppIcon {
            anchors.fill: parent
            visible: button.iconItem === null && (button.imageUrl === "" || avatar.status !== Image.Ready)
            name: button.iconAsset
            size: 24
            tint: Theme.white
        }
        Image {
            id: avatar
            anchors.fill: parent
            visible: button.imageUrl !== "" && status === Image.Ready
            source: button.imageUrl
            fillMode: Image.PreserveAspectCrop
            layer.enabled: visible
        }
        Loader {
            anchors.fill: parent
            active: button.iconItem !== null
            sourceComponent: button.iconItem
        }
    }
    Text {
        id: labelText
        objectName: "appBarButtonLabel"
        width: Math.max(ScreenScale.w(48), Math.ceil(button.labelRoom > 0 ? Math.min(implicitWidth, Math.max(button.labelRoom, longestWord.advanceWidth + 2))
                                                                          : implicitWidth))
        anchors.left: parent.left
        anchors.top: iconBox.bottom
        anchors.topMargin: lineCount > 1 ? ScreenScale.w(1) : ScreenScale.w(2)
        horizontalAlignment: Text.AlignHCenter
        text: button.label
        color: button.labelColor
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: lineCount > 1 ? 0.9 : 1
        font.pixelSize: ScreenScale.w(11)
    }
    TextMetrics {
        id: longestWord
        font: labelText.font
        text: button.label.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
    }
    Rectangle {
        objectName: "appBarButtonBadge"
        visible: button.showUnreadBadge && button.unreadText !== ""
        anchors.top: parent.top
        anchors.right: parent.right
        height: ScreenScale.w(14)
        width: Math.max(height, badgeText.implicitWidth + ScreenScale.w(6))
        radius: height / 2
        color: Theme.negativeVivid
        Text {
            id: badgeText
            objectName: "appBarButtonBadgeText"
            anchors.centerIn: parent
            text: button.unreadText
            color: Theme.white
            font.pixelSize: ScreenScale.w(9)
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
