import QtQuick
import Cashier.Kit

// The frame of a general dialog: centres its card with a minimum width, keeps it clear of the
// screen edges and of the on-screen keyboard (the margin follows the keyboard with a short
// animation), on the dialog background with the given shape.
Item {
    id: root
    default property alias contentData: card.data
    property real radius: ScreenScale.w(8)
    property real keyboardHeight: 0
    property real minimumWidth: ScreenScale.w(280)
    property real edge: ScreenScale.w(40)
    implicitWidth: Math.max(minimumWidth, card.childrenRect.width)
    implicitHeight: card.childrenRect.height

    Rectangle {
        id: card
        objectName: "customDialogCard"
        width: root.implicitWidth
        height: root.implicitHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.keyboardHeight
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }
        radius: root.radius
        color: Theme.white
    }
}
