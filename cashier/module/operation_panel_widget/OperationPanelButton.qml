import QtQuick
import Cashier

// The button of an operation panel column: an outlined caption 44 units high, blue while it has
// an action, grey without one or when dimmed; an optional round red badge at the top right.
Item {
    id: button
    objectName: "operationPanelButton"

    property string caption: ""
    // Without an action the button ignores presses.
    property bool hasAction: true
    property bool showBadge: false
    property string badgeText: ""
    property bool dimmed: false
    signal pressed()

    readonly property bool _greyBorder: !hasAction || dimmed

    width: parent ? parent.width : ScreenScale.w(74)
    height: ScreenScale.w(44)

    Rectangle {
        id: face
        objectName: "operationPanelButtonFace"
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(4)
        anchors.rightMargin: ScreenScale.w(4)
        anchors.topMargin: ScreenScale.w(5)
        anchors.bottomMargin: ScreenScale.w(5)
        radius: ScreenScale.w(3)
        color: "#FFFFFF"
        border.width: 1
        border.color: button._greyBorder ? "#D9D9D9" : "#1678F2"

        Text {
            objectName: "operationPanelButtonCaption"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: button.caption
            wrapMode: Text.Wrap
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(10)
            color: button.hasAction ? "#222222" : "#BBBBBB"
        }
        MouseArea {
            anchors.fill: parent
            enabled: button.hasAction
            onClicked: button.pressed()
        }
    }
    Rectangle {
        objectName: "operationPanelButtonBadge"
        visible: button.showBadge
        width: ScreenScale.w(14)
        height: width
        radius: width / 2
        color: "#F52F3E"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(16) - width / 2
        Text {
            anchors.centerIn: parent
            text: button.badgeText
            color: "#FFFFFF"
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(8)
        }
    }
}
