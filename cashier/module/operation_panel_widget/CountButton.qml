import QtQuick
import Cashier.Kit
import Cashier.OperationPanel

// The minus or plus key of a number stepper, 34 units high. Stacked minus, number box, plus they
// read as one rounded box: the minus key rounds its top corners, the plus key its bottom ones.
// Disabled it is pale and ignores taps, whatever its action.
Item {
    id: key
    objectName: plus ? "countButtonPlus" : "countButtonMinus"

    property bool hasAction: true
    property bool disabled: false
    property bool plus: true
    signal tapped()

    readonly property bool _live: hasAction && !disabled
    readonly property real _r: ScreenScale.w(4)

    width: parent ? parent.width : ScreenScale.w(74)
    height: ScreenScale.w(34)

    Item {
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(4)
        anchors.rightMargin: ScreenScale.w(4)
        clip: true
        // Rounded on all corners and pushed past the flat side, which the clip cuts off.
        Rectangle {
            width: parent.width
            height: parent.height + key._r
            y: key.plus ? -key._r : 0
            radius: key._r
            color: key._live ? Theme.white : Theme.disabledFill
            border.width: 1
            border.color: Theme.borderSeparator
        }
        AppIcon {
            anchors.centerIn: parent
            name: key.plus ? "access_add_icon" : "access_reduce_available_icon"
            size: 18
            tint: key._live ? Theme.textPrimary : Theme.borderCartRow
        }
        MouseArea {
            anchors.fill: parent
            enabled: key._live
            onClicked: key.tapped()
        }
    }
}
