import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The right pane of the verify tab: for a platform the shop has not bound, its notice; otherwise
// the scan / keypad switch over the chosen entry view. A tap outside the controls hands the
// focus back to the scan field.
Rectangle {
    id: pane
    objectName: "vouchesVerifyMainRightView"
    required property var logic
    readonly property bool bound: logic ? logic.selectedBound : false
    readonly property bool scanMode: logic ? logic.scanMode : true
    color: Theme.white

    MouseArea {
        objectName: "vouchesVerifyRightBackdrop"
        anchors.fill: parent
        onClicked: if (entry.item && entry.item.takeFocus) entry.item.takeFocus()
    }

    Column {
        objectName: "vouchesVerifyNotBound"
        visible: !pane.bound
        anchors.centerIn: parent
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/vouchers_verify_merch_no_bind_icon.png"
            size: 100
        }
        AppText {
            objectName: "vouchesVerifyNotBoundText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: pane.logic ? pane.logic.selectedUnbindTips : ""
            size: AppText.Emphasis
            color: Theme.textSecondary
        }
    }

    Row {
        id: modeSwitch
        objectName: "vouchesVerifyModeSwitch"
        visible: pane.bound
        anchors.horizontalCenter: parent.horizontalCenter
        y: ScreenScale.w(40)
        Repeater {
            model: [{ key: "vouchers_verify_scan", scan: true }, { key: "vouchers_verify_input", scan: false }]
            delegate: Rectangle {
                id: segment
                required property int index
                required property var modelData
                readonly property bool chosen: pane.scanMode === modelData.scan
                objectName: "vouchesVerifyMode_" + (modelData.scan ? "scan" : "input")
                width: ScreenScale.w(120)
                height: ScreenScale.w(40)
                color: chosen ? Theme.accent : Theme.white
                border.color: Theme.accent
                border.width: 1
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId(segment.modelData.key)
                    size: AppText.Emphasis
                    color: segment.chosen ? Theme.white : Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: pane.logic.changeVerifyMode(segment.modelData.scan)
                }
            }
        }
    }

    Loader {
        id: entry
        visible: pane.bound
        active: pane.bound
        anchors.top: modeSwitch.bottom
        anchors.topMargin: ScreenScale.w(30)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height - y
        sourceComponent: pane.scanMode ? scanView : inputView
    }
    Component {
        id: scanView
        VouchesVerifyMainRightScanView { logic: pane.logic }
    }
    Component {
        id: inputView
        VouchesVerifyMainRightInputView { logic: pane.logic }
    }
}
