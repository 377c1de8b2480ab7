import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The voucher step of the checkouts: scan the code or type it on the keypad; closes with the
// code, or with nothing from the close icon.
Item {
    id: root
    objectName: "voucherVerificationScanCodeDialog"
    readonly property real u: ScreenScale.factor
    // The two entry modes of the segment selector, "0" scan and "1" keypad (they also name its
    // segments).
    readonly property string scanMode: "0"
    readonly property string keypadMode: "1"
    property string entryMode: scanMode
    implicitWidth: 383 * u
    implicitHeight: body.implicitHeight + 32 * u


    Rectangle { anchors.fill: parent; radius: 8 * root.u; color: Theme.white }
    Column {
        id: body
        x: 16 * root.u
        y: 16 * root.u
        width: parent.width - 32 * root.u
        spacing: 14 * root.u
        Item {
            width: parent.width
            height: 28 * root.u
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTrId("yanZhengTuanGouQuan")
                font.pixelSize: 17 * root.u
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "voucherDialogClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8 * root.u
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Row {
            objectName: "voucherEntrySwitch"
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: [{ mode: root.scanMode, key: "vouchers_verify_scan" }, { mode: root.keypadMode, key: "vouchers_verify_input" }]
                delegate: Rectangle {
                    required property var modelData
                    objectName: "voucherEntry" + modelData.mode
                    width: 110 * root.u
                    height: 32 * root.u
                    color: root.entryMode === modelData.mode ? Theme.accent : Theme.white
                    border.color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId(modelData.key)
                        font.pixelSize: 14 * root.u
                        color: root.entryMode === modelData.mode ? Theme.white : Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.entryMode = modelData.mode }
                }
            }
        }
        // The scan field keeps its text while the keypad shows.
        Loader {
            id: scanWidget
            width: parent.width
            visible: root.entryMode === root.scanMode
            sourceComponent: ConsumerScanWithPlatformWidget {
                width: body.width
                logName: "VoucherVerificationScanCodeDialog"
                onHandedOver: function(code) { Dialogs.closeSelf(root, String(code)) }
                function close() { Dialogs.closeSelf(root) }
            }
        }
        Loader {
            width: parent.width
            active: root.entryMode === root.keypadMode
            visible: active
            sourceComponent: VouchesVerifyInputView {
                width: body.width
                onHandedOver: function(code) { Dialogs.closeSelf(root, String(code)) }
            }
        }
    }
}
