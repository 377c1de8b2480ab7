import QtQuick
import Cashier.Kit
import Cashier.Member

// The summary of an anonymous member card: card number, type, remark and level, and on request
// the registration rows. Each row has three equal cells.
Column {
    id: view
    objectName: "memberAnonymousView"

    // The member record's rows as MemberAnonymousState.cells gives them.
    required property var cells
    property bool showMore: false

    spacing: ScreenScale.w(10)

    component Cell: MemberInfoCell {}
    component Link: Item {
        property string label: ""
        property string icon: ""
        signal tapped()
        implicitWidth: linkRow.implicitWidth
        implicitHeight: linkRow.implicitHeight
        Row {
            id: linkRow
            spacing: ScreenScale.w(2)
            AppText {
                text: parent.parent.label
                size: AppText.Caption
                color: Theme.accent
            }
            AppIcon { name: parent.parent.icon; size: 14; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: parent.tapped() }
    }
    CustomFlexRowWidget {
        width: view.width
        height: ScreenScale.w(20)
        cells: [
            { flex: 1, component: cardNoCell },
            { flex: 1, component: cardTypeCell },
            { flex: 1, component: emptyCell }
        ]
    }
    CustomFlexRowWidget {
        width: view.width
        height: ScreenScale.w(20)
        cells: [
            { flex: 1, component: remarkCell },
            { flex: 1, component: levelCell },
            { flex: 1, component: view.showMore ? emptyCell : moreLink }
        ]
    }
    CustomFlexRowWidget {
        visible: view.showMore
        width: view.width
        height: visible ? ScreenScale.w(20) : 0
        cells: [
            { flex: 1, component: sourceCell },
            { flex: 1, component: ownStoreCell },
            { flex: 1, component: inviterCell }
        ]
    }
    CustomFlexRowWidget {
        visible: view.showMore
        width: view.width
        height: visible ? ScreenScale.w(20) : 0
        cells: [
            { flex: 1, component: methodCell },
            { flex: 1, component: shopCell },
            { flex: 1, component: inviterPhoneCell }
        ]
    }
    CustomFlexRowWidget {
        visible: view.showMore
        width: view.width
        height: visible ? ScreenScale.w(20) : 0
        cells: [
            { flex: 1, component: timeCell },
            { flex: 1, component: emptyCell },
            { flex: 1, component: lessLink }
        ]
    }

    Component { id: emptyCell; Item {} }
    Component { id: cardNoCell; Cell { cellName: "anonymousCardNo"; label: qsTrId("vip_real_card_no"); value: view.cells.cardNo } }
    Component { id: cardTypeCell; Cell { cellName: "anonymousCardType"; label: qsTrId("vip_card_type"); value: qsTrId("vip_anonymous_card") } }
    Component { id: remarkCell; Cell { cellName: "anonymousRemark"; label: qsTrId("remark"); value: view.cells.remark } }
    Component { id: levelCell; Cell { cellName: "anonymousLevel"; label: qsTrId("vip_membershipLevel"); value: view.cells.levelName } }
    Component { id: sourceCell; Cell { cellName: "anonymousSource"; label: qsTrId("vip_register_source"); value: view.cells.registerSource } }
    Component { id: ownStoreCell; Cell { cellName: "anonymousOwnStore"; label: qsTrId("vip_isItAMemberOfOurStore"); value: qsTrId("vip_yes") } }
    Component { id: inviterCell; Cell { cellName: "anonymousInviter"; label: qsTrId("vip_invite_name"); value: view.cells.inviter } }
    Component { id: methodCell; Cell { cellName: "anonymousMethod"; label: qsTrId("vip_register_method"); value: view.cells.registerMethod } }
    Component { id: shopCell; Cell { cellName: "anonymousShop"; label: qsTrId("vip_suoShuMenDian"); value: view.cells.shopName } }
    Component { id: inviterPhoneCell; Cell { cellName: "anonymousInviterPhone"; label: qsTrId("vip_invite_phone"); value: view.cells.inviterTel } }
    Component { id: timeCell; Cell { cellName: "anonymousTime"; label: qsTrId("vip_registrationTime"); value: view.cells.createTime } }
    Component {
        id: moreLink
        Link { objectName: "anonymousShowMore"; label: qsTrId("zhanKai"); icon: "assets/images/next_lower_icon.png"; onTapped: view.showMore = true }
    }
    Component {
        id: lessLink
        Link { objectName: "anonymousShowLess"; label: qsTrId("shouQi"); icon: "assets/images/next_upper_icon.png"; onTapped: view.showMore = false }
    }
}
