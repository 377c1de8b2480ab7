import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The warning before an order paid with a deposit is refunded or a deposit payment is revoked:
// the header picture (with the title when asked), the message, cancel and the confirm button.
Item {
    id: view
    objectName: "earnestMoneyOrderRefundAlert"
    required property string message
    required property string confirmText
    required property bool showTitle
    implicitWidth: ScreenScale.w(520)
    implicitHeight: column.implicitHeight + ScreenScale.w(30)

    Rectangle {
        anchors { fill: parent; topMargin: ScreenScale.w(30) }
        radius: ScreenScale.w(12)
        color: Theme.white
    }
    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: ScreenScale.w(80)
            AppIcon {
                anchors.fill: parent
                name: "assets/images/alert_top_bag_icon.png"
            }
            AppText {
                objectName: "earnestMoneyOrderRefundAlertTitle"
                visible: view.showTitle
                anchors.centerIn: parent
                text: qsTrId("earnest_money_order_refund_important_title")
                size: 19
                font.bold: true
                color: Theme.white
            }
        }
        AppText {
            objectName: "earnestMoneyOrderRefundAlertMessage"
            width: parent.width
            topPadding: ScreenScale.w(24)
            bottomPadding: ScreenScale.w(24)
            leftPadding: ScreenScale.w(24)
            rightPadding: ScreenScale.w(24)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.message
            size: 15
            color: Theme.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "earnestMoneyOrderRefundAlertCancel"
                dialogCancel: true
                width: ScreenScale.w(220)
                text: qsTrId("cancel")
                onClicked: Dialogs.closeSelf(view)
            }
            DialogButton {
                objectName: "earnestMoneyOrderRefundAlertConfirm"
                width: ScreenScale.w(220)
                filled: true
                text: view.confirmText
                onClicked: Dialogs.closeSelf(view, true)
            }
        }
    }
}
