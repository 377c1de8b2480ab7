import QtQuick
import Cashier.Kit
import Cashier.Member

// The member part of the balance-payment dialog: the member's card (name, phone, card type, level,
// card number), then the pay view with the three switches.
Column {
    id: view
    objectName: "memberInfoPayView"

    required property MemberDetailPayState payState
    readonly property var member: payState.member

    spacing: ScreenScale.w(12)

    Rectangle {
        width: view.width
        height: info.height + ScreenScale.w(24)
        radius: ScreenScale.w(8)
        color: Theme.surfaceLight
        Grid {
            id: info
            x: ScreenScale.w(16)
            y: ScreenScale.w(12)
            width: parent.width - 2 * x
            columns: 3
            columnSpacing: ScreenScale.w(24)
            rowSpacing: ScreenScale.w(8)
            readonly property real cell: (width - 2 * columnSpacing) / 3
            RowViewWidget1 { width: info.cell; valueName: "memberPayName"; label: qsTrId("vip_name") + ": "; value: view.member.name }
            RowViewWidget1 { width: info.cell; valueName: "memberPayTel"; label: qsTrId("phoneNumber") + ": "; value: view.member.tel }
            RowViewWidget1 { width: info.cell; valueName: "memberPayCardType"; label: qsTrId("vip_card_type") + ": "; value: view.member.cardType }
            RowViewWidget1 { width: info.cell; valueName: "memberPayLevel"; label: qsTrId("vip_membershipLevel") + ": "; value: view.member.level }
            RowViewWidget1 { width: info.cell; valueName: "memberPayCardNo"; label: qsTrId("vip_real_card_no") + ": "; value: view.member.cardNo }
        }
    }

    PayView {
        width: view.width
        payState: view.payState
    }
}
