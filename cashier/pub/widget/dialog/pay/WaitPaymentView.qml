import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The panel of both pay-status wait dialogs: a spinner of white dots in a blue rounded square over
// "orderPayWait". No button and no countdown: the wait ends only by its outcome.
Item {
    id: root
    // "advancePay" or "afterPay".
    property string model: "advancePay"
    property var inputs: ({})
    readonly property alias waitLogic: waitState

    implicitWidth: ScreenScale.w(220)
    implicitHeight: ScreenScale.w(170)

    WaitPaymentDialogState { id: waitState }
    Component.onCompleted: waitState.start(root, root.model, root.inputs)

    Rectangle {
        id: square
        objectName: "waitPaymentSpinner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: ScreenScale.w(24) }
        width: ScreenScale.w(72)
        height: width
        radius: ScreenScale.w(12)
        color: Theme.accent
        Item {
            id: dots
            anchors.fill: parent
            Repeater {
                model: 8
                Rectangle {
                    required property int index
                    readonly property real angle: index * Math.PI / 4
                    width: ScreenScale.w(8)
                    height: width
                    radius: width / 2
                    color: Theme.white
                    opacity: 0.3 + 0.7 * index / 7
                    x: dots.width / 2 + Math.cos(angle) * ScreenScale.w(20) - width / 2
                    y: dots.height / 2 + Math.sin(angle) * ScreenScale.w(20) - height / 2
                }
            }
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
    Text {
        objectName: "waitPaymentText"
        anchors { horizontalCenter: parent.horizontalCenter; top: square.bottom; topMargin: ScreenScale.w(18) }
        width: parent.width - ScreenScale.w(24)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("orderPayWait")
        font.pixelSize: ScreenScale.w(15)
        color: Theme.textPrimary
    }
}
