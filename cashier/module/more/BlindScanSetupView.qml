import QtQuick
import Cashier.Kit
import Cashier.More

// The blind-scan section of the settings page: the master switch, the switches of each kind of
// code while it is on (with the payment mode chooser while payment is on), and "blind_scan_save".
Flickable {
    id: section
    objectName: "blindScanSetupView"
    readonly property var scan: BlindScanSetupNotifier
    contentHeight: content.height + ScreenScale.w(48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: content
        x: ScreenScale.w(24)
        y: ScreenScale.w(24)
        width: section.width - 2 * x
        spacing: ScreenScale.w(16)

        Rectangle {
            width: parent.width
            height: masterRow.implicitHeight
            radius: ScreenScale.w(8)
            color: Theme.white
            border.color: Theme.borderLight
            SetUpSettingsRow {
                id: masterRow
                anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
                title: qsTrId("blind_scan_enabled")
                description: qsTrId("blind_scan_enabled_desc")
                showDivider: false
                CustomWithTextSwitchButton {
                    objectName: "blindScanEnabledSwitch"
                    value: section.scan.blindScanEnabled
                    onChanged: (value) => section.scan.toggleBlindScan(value)
                }
            }
        }

        Rectangle {
            objectName: "blindScanKinds"
            visible: section.scan.blindScanEnabled
            width: parent.width
            height: kinds.implicitHeight
            radius: ScreenScale.w(8)
            color: Theme.white
            border.color: Theme.borderLight
            Column {
                id: kinds
                anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
                SetUpSettingsRow {
                    width: parent.width
                    title: qsTrId("blind_scan_product_barcode")
                    description: qsTrId("blind_scan_product_barcode_desc")
                    CustomWithTextSwitchButton {
                        objectName: "blindScanProductSwitch"
                        value: section.scan.productBarcodeEnabled
                        onChanged: (value) => section.scan.toggleProductBarcode(value)
                    }
                }
                SetUpSettingsRow {
                    width: parent.width
                    title: qsTrId("blind_scan_payment")
                    description: qsTrId("blind_scan_payment_desc")
                    showDivider: !section.scan.paymentEnabled
                    CustomWithTextSwitchButton {
                        objectName: "blindScanPaymentSwitch"
                        value: section.scan.paymentEnabled
                        onChanged: (value) => section.scan.togglePayment(value)
                    }
                }
                Item {
                    objectName: "blindScanPaymentModes"
                    visible: section.scan.paymentEnabled
                    width: parent.width
                    height: visible ? modes.height + ScreenScale.w(24) : 0
                    Row {
                        id: modes
                        spacing: ScreenScale.w(24)
                        Repeater {
                            model: [{ picture: "assets/images/maosaopay1.png", label: "blind_scan_payment_direct", mode: "direct" },
                                    { picture: "assets/images/mansaopay2.png", label: "blind_scan_payment_confirm", mode: "confirm" }]
                            delegate: Column {
                                id: mode
                                required property var modelData
                                readonly property bool chosen: section.scan.paymentMode === modelData.mode
                                objectName: "blindScanMode_" + modelData.mode
                                spacing: ScreenScale.w(6)
                                Rectangle {
                                    width: ScreenScale.w(160)
                                    height: ScreenScale.w(100)
                                    radius: ScreenScale.w(6)
                                    color: Theme.surfacePage
                                    border.color: mode.chosen ? Theme.accent : Theme.borderLight
                                    border.width: mode.chosen ? 2 : 1
                                    AppIcon { anchors.centerIn: parent; name: mode.modelData.picture }
                                    AppIcon {
                                        visible: mode.chosen
                                        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(4) }
                                        name: "assets/images/dd_xuanzhong_pic.png"
                                    }
                                    TapHandler { onTapped: section.scan.setPaymentMode(mode.modelData.mode) }
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: qsTrId(mode.modelData.label)
                                    size: 13
                                    font.bold: mode.chosen
                                    color: Theme.textPrimary
                                }
                            }
                        }
                    }
                }
                SetUpSettingsRow {
                    width: parent.width
                    title: qsTrId("blind_scan_member_login")
                    description: qsTrId("blind_scan_member_login_desc")
                    CustomWithTextSwitchButton {
                        objectName: "blindScanMemberSwitch"
                        value: section.scan.memberLoginEnabled
                        onChanged: (value) => section.scan.toggleMemberLogin(value)
                    }
                }
                SetUpSettingsRow {
                    width: parent.width
                    title: qsTrId("blind_scan_group_verify")
                    description: qsTrId("blind_scan_group_verify_desc")
                    CustomWithTextSwitchButton {
                        objectName: "blindScanGroupSwitch"
                        value: section.scan.groupVerifyEnabled
                        onChanged: (value) => section.scan.toggleGroupVerify(value)
                    }
                }
                SetUpSettingsRow {
                    width: parent.width
                    title: qsTrId("blind_scan_takeout_report")
                    description: qsTrId("blind_scan_takeout_report_desc")
                    showDivider: false
                    CustomWithTextSwitchButton {
                        objectName: "blindScanTakeoutSwitch"
                        value: section.scan.takeoutReportEnabled
                        onChanged: (value) => section.scan.toggleTakeoutReport(value)
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(52)
            Rectangle {
                objectName: "blindScanSave"
                anchors.right: parent.right
                width: Math.max(ScreenScale.w(140), saveText.implicitWidth + ScreenScale.w(32))
                height: parent.height
                radius: ScreenScale.w(6)
                color: Theme.accent
                AppText {
                    id: saveText
                    anchors.centerIn: parent
                    text: qsTrId("blind_scan_save")
                    size: 15
                    color: Theme.white
                }
                TapHandler { onTapped: section.scan.save() }
            }
        }
    }
}
