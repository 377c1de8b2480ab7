import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The scan view of the voucher code dialogs: the scanner picture, the hint, the focused scan field
// a keyboard-wedge scanner types into, and "clear". A code is taken 1 s after typing paused.
Column {
    id: scan
    objectName: "voucherScanWidget"
    property string logName: "VoucherVerificationScanCodeDialog"
    readonly property real u: ScreenScale.factor
    signal handedOver(var code)
    spacing: 14 * u

    VoucherScanFieldState {
        id: scanState
        logName: scan.logName
        onHandedOver: function(code) { scan.handedOver(code) }
        onTextChanged: if (field.text !== scanState.text) field.text = scanState.text
    }
    Component.onCompleted: Qt.callLater(function() { field.forceActiveFocus() })

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "assets/images/scan_pay_tip_icon.png"
        size: 96
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: LineBreaks.keepKanaWhole(qsTrId("pleaseUseScanningGunOrSmallWhiteBox"))
        font.pixelSize: 14 * scan.u
        color: Theme.textCaption
    }
    Row {
        width: parent.width
        spacing: 8 * scan.u
        Rectangle {
            width: parent.width - clearButton.width - parent.spacing
            height: 40 * scan.u
            radius: 4 * scan.u
            border.color: field.activeFocus ? Theme.accent : Theme.borderGrey
            TextInput {
                id: field
                objectName: "voucherScanField"
                anchors.fill: parent
                anchors.leftMargin: 10 * scan.u
                anchors.rightMargin: 10 * scan.u
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: 16 * scan.u
                onTextEdited: {
                    const shown = scanState.edit(field.text)
                    if (shown !== field.text)
                        field.text = shown
                }
            }
        }
        Rectangle {
            id: clearButton
            objectName: "voucherScanClear"
            width: 72 * scan.u
            height: 40 * scan.u
            radius: 4 * scan.u
            color: Theme.surfacePage
            AppText {
                anchors.centerIn: parent
                text: qsTrId("clear")
                font.pixelSize: 14 * scan.u
                color: Theme.textDark
            }
            MouseArea {
                anchors.fill: parent
                onClicked: { field.forceActiveFocus(); scanState.clear(); field.text = "" }
            }
        }
    }
}
