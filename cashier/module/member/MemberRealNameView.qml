import QtQuick
import Cashier.Kit
import Cashier.Member

// The registration data of a real-name member: name, phone, card number, gender, level and card
// type, and on request the registration rows. Each row has three equal cells.
Column {
    id: view
    objectName: "memberRealNameView"

    // The member record's cells as memberRealNameCells gives them.
    required property var cells
    property bool showMore: false

    spacing: ScreenScale.w(10)

    component Cell: MemberInfoCell {}
    component Link: Item {
        property string label: ""
        property string icon: ""
        signal tapped()
        implicitWidth: linkRow.implicitWidth + ScreenScale.w(8)
        implicitHeight: linkRow.implicitHeight
        Row {
            id: linkRow
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(8)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(2)
            AppText {
                text: parent.parent.label
                size: AppText.Caption
                color: Theme.accent
            }
            AppIcon { name: parent.parent.icon; size: 14; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: linkRow; anchors.margins: -6; onClicked: parent.tapped() }
    }
    component Row3: CustomFlexRowWidget {
        width: parent ? parent.width : 0
        height: visible ? ScreenScale.w(20) : 0
    }

    Row3 { cells: [{ flex: 1, component: nameCell }, { flex: 1, component: telCell }, { flex: 1, component: cardNoCell }] }
    Row3 { cells: [{ flex: 1, component: genderCell }, { flex: 1, component: levelCell }, { flex: 1, component: cardTypeCell }] }
    Row3 { visible: view.showMore; cells: [{ flex: 1, component: sourceCell }, { flex: 1, component: ownStoreCell }, { flex: 1, component: inviterCell }] }
    Row3 { visible: view.showMore; cells: [{ flex: 1, component: methodCell }, { flex: 1, component: shopCell }, { flex: 1, component: inviterPhoneCell }] }
    Row3 { visible: view.showMore; cells: [{ flex: 1, component: timeCell }, { flex: 1, component: birthdayCell }, { flex: 1, component: addressCell }] }
    Row3 { visible: view.showMore; cells: [{ flex: 1, component: remarkCell }, { flex: 1, component: emptyCell }, { flex: 1, component: lessLink }] }

    Component { id: emptyCell; Item {} }
    Component { id: nameCell; Cell { cellName: "realNameName"; label: qsTrId("vip_name"); value: view.cells.name } }
    Component { id: telCell; Cell { cellName: "realNameTel"; label: qsTrId("phoneNumber"); value: view.cells.tel } }
    Component { id: cardNoCell; Cell { cellName: "realNameCardNo"; label: qsTrId("vip_real_card_no"); value: view.cells.cardNo } }
    Component { id: genderCell; Cell { cellName: "realNameGender"; label: qsTrId("vip_gender"); value: view.cells.gender } }
    Component { id: levelCell; Cell { cellName: "realNameLevel"; label: qsTrId("vip_membershipLevel"); value: view.cells.levelName } }
    Component {
        id: cardTypeCell
        Item {
            Cell { width: parent.width - (more.visible ? more.implicitWidth : 0); height: parent.height; cellName: "realNameCardType"; label: qsTrId("vip_card_type"); value: qsTrId("vip_real_name_card") }
            Link {
                id: more
                objectName: "realNameShowMore"
                visible: !view.showMore
                anchors.right: parent.right
                height: parent.height
                label: qsTrId("zhanKai")
                icon: "assets/images/next_lower_icon.png"
                onTapped: view.showMore = true
            }
        }
    }
    Component { id: sourceCell; Cell { cellName: "realNameSource"; label: qsTrId("vip_register_source"); value: view.cells.registerSource } }
    Component { id: ownStoreCell; Cell { cellName: "realNameOwnStore"; label: qsTrId("vip_isItAMemberOfOurStore"); value: qsTrId("vip_yes") } }
    Component { id: inviterCell; Cell { cellName: "realNameInviter"; label: qsTrId("vip_invite_name"); value: view.cells.inviter } }
    Component { id: methodCell; Cell { cellName: "realNameMethod"; label: qsTrId("vip_register_method"); value: view.cells.registerMethod } }
    Component { id: shopCell; Cell { cellName: "realNameShop"; label: qsTrId("vip_suoShuMenDian"); value: view.cells.shopName } }
    Component { id: inviterPhoneCell; Cell { cellName: "realNameInviterPhone"; label: qsTrId("vip_invite_phone"); value: view.cells.inviterTel } }
    Component { id: timeCell; Cell { cellName: "realNameTime"; label: qsTrId("vip_registrationTime"); value: view.cells.createTime } }
    Component { id: birthdayCell; Cell { cellName: "realNameBirthday"; label: qsTrId("vip_birthday"); value: view.cells.birthday } }
    Component { id: addressCell; Cell { cellName: "realNameAddress"; label: qsTrId("vip_contactAddress"); value: view.cells.address } }
    Component { id: remarkCell; Cell { cellName: "realNameRemark"; label: qsTrId("remark"); value: view.cells.remark } }
    Component {
        id: lessLink
        Item {
            Link {
                objectName: "realNameShowLess"
                anchors.right: parent.right
                height: parent.height
                label: qsTrId("shouQi")
                icon: "assets/images/next_upper_icon.png"
                onTapped: view.showMore = false
            }
        }
    }
}
