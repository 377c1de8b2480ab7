import QtQuick
import Cashier.EmsPay
import Cashier.Kit

// No terminal result within 120 s: query again (a new 120 s) or cancel the terminal sale.
Item {
    id: dialog
    objectName: "emsPayQueryDialog"
    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    EmsPayQueryDialogState { id: query }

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
            name: "assets/images/EMS_Payment_query.png"
            size: 100
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - ScreenScale.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("ems_pay_timeout_tip")
            size: 15
            color: Theme.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "emsPayCancelPay"
                width: ScreenScale.w(170)
                text: qsTrId("cancelPay")
                onClicked: query.cancelPay(dialog)
            }
            DialogButton {
                objectName: "emsPayQueryAgain"
                width: ScreenScale.w(170)
                filled: true
                text: qsTrId("ems_pay_query_again")
                onClicked: query.queryAgain(dialog)
            }
        }
    }
}
