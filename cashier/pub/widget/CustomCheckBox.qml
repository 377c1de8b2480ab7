import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A check box with a label that keeps its own state, taken once from the initial value.
Item {
    id: root
    property bool initialValue: false
    property string label: ""
    property real boxSize: ScreenScale.w(18)
    property real gap: ScreenScale.w(6)
    property color labelColor: Theme.textPrimary
    property bool labelBold: true
    signal changed(bool value)

    property bool checked: false
    Component.onCompleted: checked = initialValue

    implicitWidth: box.width + gap + text.implicitWidth
    implicitHeight: Math.max(box.height, text.implicitHeight)

    // A tap on the row outside the box flips the state and reports it.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.checked = !root.checked
            root.changed(root.checked)
        }
    }
    CheckBox {
        id: box
        objectName: "checkBoxBox"
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        width: root.boxSize
        height: root.boxSize
        checked: root.checked
        // The program's check box picture at the box's size: the icon font's box fills three
        // quarters of its glyph, so the glyph is drawn a third larger than the box.
        indicator: Item {
            implicitWidth: root.boxSize
            implicitHeight: root.boxSize
            AppIcon {
                objectName: "checkBoxMark"
                anchors.centerIn: parent
                width: root.boxSize * 4 / 3
                height: width
                name: box.checked ? "assets/images/check_icon.png" : "assets/images/uncheck_icon.png"
            }
        }
        // A tap on the box reports the box's new value first, then takes it as the state.
        onToggled: {
            var next = checked
            root.changed(next)
            root.checked = next
        }
    }
    AppText {
        id: text
        x: box.width + root.gap
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        size: 13
        font.bold: root.labelBold
        color: root.labelColor
    }
}
