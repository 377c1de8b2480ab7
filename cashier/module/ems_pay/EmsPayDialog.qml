import QtQuick
import Cashier.EmsPay
import Cashier.Kit

// The card-terminal payment in progress: no button; after 120 s the query dialog takes its place.
Item {
    id: dialog
    objectName: "emsPayDialog"
    readonly property alias countdown: progress
    implicitWidth: ScreenScale.w(400)
    implicitHeight: column.implicitHeight + ScreenScale.w(40)

    EmsPayDialogState { id: progress }
    Component.onCompleted: progress.start(dialog)

    Column {
        id: column
        y: ScreenScale.w(20)
        width: parent.width
        spacing: ScreenScale.w(20)
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - ScreenScale.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("ems_pay_loading_tip")
            size: 17
            font.bold: true
            color: Theme.textDark
        }
        // A fading circle of twelve dots, one turn per 1200 ms.
        Item {
            id: spinner
            objectName: "emsPaySpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(56)
            height: width
            property real phase: 0
            NumberAnimation on phase { from: 0; to: 12; duration: 1200; loops: Animation.Infinite }
            Repeater {
                model: 12
                Rectangle {
                    required property int index
                    readonly property real angle: index * Math.PI / 6
                    width: ScreenScale.w(8)
                    height: width
                    radius: width / 2
                    color: Theme.accent
                    x: spinner.width / 2 + Math.sin(angle) * (spinner.width / 2 - width / 2) - width / 2
                    y: spinner.height / 2 - Math.cos(angle) * (spinner.height / 2 - width / 2) - width / 2
                    // The dot the circle has reached is full; those behind it fade.
                    readonly property int behind: ((Math.floor(spinner.phase) - index) % 12 + 12) % 12
                    opacity: 1 - 0.85 * behind / 12
                }
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - ScreenScale.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("ems_pay_loading_wait_result")
            size: AppText.Body
            color: Theme.textDialogLabel
        }
    }
}
