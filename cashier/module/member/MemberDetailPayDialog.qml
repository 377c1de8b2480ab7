import QtQuick
import Cashier.Kit
import Cashier.Member

// The member balance payment: the member and the payment choices, the member's coupons, the
// amount due, and "cancel" / "determine". The payment itself is made by the selling screen.
Rectangle {
    id: dialog
    objectName: "memberDetailPayDialog"

    required property bool autoFinishOrder

    width: ScreenScale.w(802)
    height: column.height + ScreenScale.w(40)
    radius: ScreenScale.w(12)
    color: Theme.white

    MemberDetailPayState {
        id: pay
        onCloseRequested: Dialogs.closeSelf(dialog)
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(24)
        y: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(16)

        Item {
            width: parent.width
            height: ScreenScale.w(32)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTrId("use_member_pay")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            Rectangle {
                objectName: "memberPayLogout"
                visible: pay.showLogout
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: logoutText.implicitWidth + ScreenScale.w(24)
                height: ScreenScale.w(30)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.negativeBright
                AppText {
                    id: logoutText
                    anchors.centerIn: parent
                    text: qsTrId("member_logout")
                    size: 13
                    color: Theme.negativeBright
                }
                MouseArea { anchors.fill: parent; onClicked: pay.logout() }
            }
        }

        MemberInfoPayView {
            width: parent.width
            payState: pay
        }

        MemberCouponList {
            visible: pay.showCoupons
            width: parent.width
            benefits: pay.benefits
            isFromQuickMeal: pay.isFromQuickMeal
        }

        Item {
            width: parent.width
            height: ScreenScale.w(44)
            RowViewWidget3 {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                width: implicitWidth
                label: qsTrId("label_colon").arg(qsTrId("order_need_pay"))
                value: pay.remainMoneyText
                valueName: "memberPayRemain"
                labelSize: ScreenScale.w(15)
                valueSize: ScreenScale.w(18)
                valueBold: true
                valueColor: Theme.negativeBright
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(16)
                Rectangle {
                    objectName: "memberPayCancel"
                    readonly property bool dialogCancel: true
                    function tapped() { pay.cancel() }
                    width: ScreenScale.w(140)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    border.width: 1
                    border.color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("cancel")
                        size: 15
                        color: Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
                }
                Rectangle {
                    objectName: "memberPayConfirm"
                    width: ScreenScale.w(140)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("determine")
                        size: 15
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: pay.confirm() }
                }
            }
        }
    }
}
