import QtQuick
import Cashier.Kit
import Cashier.Peripheral

// The scale setup dialog: the scale switch, continuous weighing, the type, port and baud rate.
// Its controller (ElectronicScaleSetupMainLogic) opens the connection dialog on "next".
PeripheralDialogFrame {
    id: root
    objectName: "electronicScaleSetupMain"
    property QtObject logic: null
    readonly property bool on: logic ? logic.isScaleOn : false

    title: qsTrId("electronic_scale_setup_title")
    cancelText: qsTrId("electronic_scale_setup_cancel")
    confirmText: on ? qsTrId("electronic_scale_setup_next") : qsTrId("electronic_scale_setup_confirm")
    closeName: "scaleSetupClose"
    cancelName: "scaleSetupCancel"
    confirmName: "scaleSetupNext"
    onCloseTapped: root.logic.close()
    onCancelTapped: root.logic.close()
    onConfirmTapped: root.logic.confirm()

    PeripheralSettingRow {
        label: qsTrId("electronic_scale_setup_open")
        CustomSwitchButton {
            objectName: "scaleSwitch"
            anchors.verticalCenter: parent.verticalCenter
            value: root.on
            onTapped: root.logic.changeElectronicScaleSwitch(!root.on)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("continuous_weigh_setup_open")
        CustomSwitchButton {
            objectName: "continuousSwitch"
            anchors.verticalCenter: parent.verticalCenter
            value: root.logic ? root.logic.isContinuousOn : false
            onTapped: root.logic.changeContinuousWeighSwitch(!root.logic.isContinuousOn)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("electronic_scale_setup_electronic")
        PeripheralChips {
            width: parent.width
            chipPrefix: "scaleType"
            entries: root.logic ? root.logic.scaleTypes : []
            onChipTapped: index => root.logic.electronicScaleItemClicked(index)
        }
    }
    PeripheralSettingRow {
        visible: root.on
        label: qsTrId("electronic_scale_setup_com")
        AlertDropViewDialog {
            objectName: "scalePortDrop"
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
            objectName: "scaleBaudDrop"
            anchors.verticalCenter: parent.verticalCenter
            options: root.logic ? root.logic.baudRates : []
            currentText: root.logic ? root.logic.selectedBaudRate : ""
            selectionAction: index => root.logic.changeSelectBaudRate(index)
        }
    }
}
