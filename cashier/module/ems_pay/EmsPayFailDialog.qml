import QtQuick
import Cashier.EmsPay
import Cashier.Kit

// The card-terminal payment failed.
Item {
    id: dialog
    objectName: "emsPayFailDialog"
    implicitWidth: ScreenScale.w(400)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    Column {
        id: column
        width: parent.width
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("reminder")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/EMS_Payment_fail.png"
            size: 100
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - ScreenScale.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("ems_pay_fail_tip")
            size: 15
            color: Theme.textPrimary
        }
        DialogButton {
            objectName: "emsPayFailIKnow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(200)
            filled: true
            text: qsTrId("dialog_iKnow")
            onClicked: Dialogs.closeSelf(dialog)
        }
    }
}
