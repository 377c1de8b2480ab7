import QtQuick
import Cashier.Kit

// A square check box holding its own value: a tap flips it and reports the new value only while
// the box is selectable. A box that is not selectable shows its disabled face whatever its value.
Item {
    id: root
    property bool value: false
    property real size: ScreenScale.w(20)
    property bool selectable: true
    signal changed(bool value)

    // "check", "uncheck" or "disabled": the face shown.
    readonly property string face: !selectable ? "disabled" : (value ? "check" : "uncheck")

    implicitWidth: size
    implicitHeight: size

    AppIcon {
        objectName: "roundCheckFace"
        anchors.fill: parent
        name: root.face === "check" ? "assets/images/check_icon.png"
            : root.face === "disabled" ? "assets/images/selected_all_enable.png" : "assets/images/uncheck_icon.png"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.value = !root.value
            if (root.selectable)
                root.changed(root.value)
        }
    }
}
