import QtQuick
import Cashier.Kit
import Cashier.Peripheral

// The scale connection dialog: the live weight in grams and the save button. Its controller
// (ElectronicScaleConnectLogic) connects when the dialog opens and closes the port when it closes.
PeripheralDialogFrame {
    id: root
    objectName: "electronicScaleConnect"
    property QtObject logic: null

    title: qsTrId("set_connect_scale")
    cancelText: qsTrId("set_bcak_last")
    confirmText: qsTrId("save")
    closeName: "scaleConnectClose"
    cancelName: "scaleConnectBack"
    confirmName: "scaleConnectSave"
    onCloseTapped: root.logic.close()
    onCancelTapped: root.logic.close()
    onConfirmTapped: root.logic.save()

    PeripheralSettingRow {
        label: qsTrId("label_colon").arg(qsTrId("waiJieCheBei_currentWeight"))
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(8)
            Rectangle {
                width: ScreenScale.w(120)
                height: ScreenScale.w(30)
                radius: ScreenScale.w(3)
                border.width: 1
                border.color: Theme.borderLight
                AppText {
                    objectName: "scaleShownWeight"
                    anchors.centerIn: parent
                    text: root.logic ? root.logic.shownWeight : ""
                    size: AppText.Body
                    color: Theme.textPrimary
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "g"
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textPrimary
            }
            AppText {
                objectName: "scaleTestWeight"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("set_test_weight")
                size: 13
                color: Theme.accent
            }
        }
    }
    Row {
        width: parent.width
        spacing: ScreenScale.w(6)
        AppIcon {
            width: ScreenScale.w(14)
            height: ScreenScale.w(14)
            name: "assets/images/tishi_icon.png"
        }
        AppText {
            width: parent.width - ScreenScale.w(20)
            text: qsTrId("set_explanation") + qsTrId("set_weight_desc")
            wrapMode: Text.Wrap
            size: AppText.Caption
            color: Theme.textHint
        }
    }
}
