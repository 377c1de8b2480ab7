import QtQuick
import Cashier.Kit
import Cashier.Peripheral

// The price display settings dialog: the switch, brand, port and baud rate, and the test amount
// that must be confirmed before the choice is saved (DigitalDisplaySetupMainLogic).
PeripheralDialogFrame {
    id: root
    objectName: "digitalDisplaySetupMain"
    property QtObject logic: null
    readonly property bool on: logic ? logic.isDisplayOn : false

    title: qsTrId("set_digital_display_title")
    cancelText: qsTrId("digital_display_setup_cancel")
    confirmText: qsTrId("digital_display_setup_confirm")
    closeName: "displayClose"
    cancelName: "displayCancel"
    confirmName: "displayConfirm"
    onCloseTapped: { root.logic.closeDigitalDisplayConnect(); root.logic.close() }
    onCancelTapped: { root.logic.closeDigitalDisplayConnect(); root.logic.close() }
    onConfirmTapped: root.logic.confirm()

    PeripheralSettingRow {
        label: qsTrId("digital_display_setup_open")
        CustomSwitchButton {
            objectName: "displaySwitch"
            anchors.verticalCenter: parent.verticalCenter
            value: root.on
            onTapped: root.logic.changeDigitalDisplaySwitch(!root.on)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("digital_display_setup_brand")
        PeripheralChips {
            width: parent.width
            chipPrefix: "displayBrand"
            entries: root.logic ? root.logic.displayBrands : []
            onChipTapped: index => root.logic.digitalDisplayItemClicked(index)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("electronic_scale_setup_com")
        AlertDropViewDialog {
            objectName: "displayPortDrop"
            anchors.verticalCenter: parent.verticalCenter
            options: root.logic ? root.logic.ports : []
            currentText: root.logic ? root.logic.selectedPort : ""
            selectionAction: index => root.logic.changeSelectCOM(index)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("electronic_scale_setup_baud_rate")
        AlertDropViewDialog {
            objectName: "displayBaudDrop"
            anchors.verticalCenter: parent.verticalCenter
            options: root.logic ? root.logic.baudRates : []
            currentText: root.logic ? root.logic.selectedBaudRate : ""
            selectionAction: index => root.logic.changeSelectBaudRate(index)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("digital_display_setup_show_test_title")
        DialogButton {
            objectName: "displayShowTest"
            anchors.verticalCenter: parent.verticalCenter
            height: ScreenScale.w(30)
            text: qsTrId("digital_display_setup_show_test_amount")
            onClicked: root.logic.digitalDisplayShowTest()
        }
    }
    AppText {
        visible: root.on
        x: ScreenScale.w(124)
        // No translations: the same Chinese hint in every language.
        text: "请在客显屏幕上查看是否显示成功"
        size: AppText.Caption
        color: Theme.textHint
    }
}
