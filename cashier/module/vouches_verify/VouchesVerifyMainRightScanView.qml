import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// Scanning a voucher: the title, the scanner picture, the hint, and the field a keyboard-wedge
// scanner types into (200 by 45, outlined when focused) with its "clear" button. The field's
// text goes to the server 1 s after its last change.
Item {
    id: scanView
    objectName: "vouchesVerifyScanView"
    required property var logic
    function takeFocus() { scanInput.forceActiveFocus() }

    VouchesVerifyCodeField {
        id: field
        scan: true
        logic: scanView.logic
        onTextChanged: if (scanInput.text !== field.text) scanInput.text = field.text
    }
    Connections {
        target: scanView.logic
        function onScanTextRefreshed() { field.reset() }
    }
    Component.onCompleted: {
        field.reset()
        scanInput.forceActiveFocus()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ScreenScale.w(20)
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("verify_vouchers")
            size: AppText.Amount
            font.bold: true
            color: Theme.textPrimary
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/scan_pay_tip_icon.png"
            size: 140
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("pleaseUseScanningGunOrSmallWhiteBox")
            size: AppText.Emphasis
            color: Theme.textHint
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(10)
            Rectangle {
                width: ScreenScale.w(200)
                height: ScreenScale.w(45)
                radius: ScreenScale.w(4)
                color: Theme.white
                border.color: scanInput.activeFocus ? Theme.accent : Theme.borderGrey
                AppTextInput {
                    id: scanInput
                    objectName: "vouchesVerifyScanField"
                    anchors.fill: parent
                    anchors.leftMargin: ScreenScale.w(10)
                    anchors.rightMargin: ScreenScale.w(10)
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    size: AppText.Emphasis
                    color: Theme.textPrimary
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onTextEdited: {
                        const shown = field.edit(scanInput.text)
                        if (shown !== scanInput.text)
                            scanInput.text = shown
                    }
                    // A scanner's Enter ends its code; it moves the focus on instead of submitting.
                    Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                    Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
                }
            }
            Rectangle {
                objectName: "vouchesVerifyScanClear"
                width: clearLabel.implicitWidth + ScreenScale.w(32)
                height: ScreenScale.w(45)
                radius: ScreenScale.w(4)
                color: Theme.white
                border.color: Theme.accent
                AppText {
                    id: clearLabel
                    anchors.centerIn: parent
                    text: qsTrId("clear")
                    size: AppText.Emphasis
                    color: Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        scanInput.forceActiveFocus()
                        field.reset()
                    }
                }
            }
        }
    }
}
