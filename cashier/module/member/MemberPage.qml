import QtQuick
import Cashier.Kit
import Cashier.Member

// The member part of the counter's pay panel: the header "selectDiscount" with the log-out link
// while a member is attached, and the member card (level, phone or card number, balance, coupons,
// and the log-in or detail button). The counter reads the member again on every member refresh.
Item {
    id: page
    objectName: "memberPage"
    property QtObject checkout: null
    readonly property bool member: checkout ? checkout.hasMember : false
    implicitHeight: card.y + card.height

    Item {
        id: header
        x: ScreenScale.w(12)
        width: page.width - ScreenScale.w(24)
        height: ScreenScale.w(36)
        AppText {
            objectName: "payTypeHeader"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("selectDiscount")
            size: 13
            font.bold: true
            color: Theme.textDark
        }
        AppText {
            objectName: "memberLogoutLink"
            visible: page.member
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTrId("logout")
            size: 11
            color: Theme.accent
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(6); onClicked: if (page.checkout) page.checkout.memberLogoutTapped() }
        }
    }

    Item {
        id: card
        objectName: "memberCard"
        x: ScreenScale.w(12)
        y: header.height
        width: page.width - ScreenScale.w(24)
        height: ScreenScale.w(78)
        AppIcon {
            anchors.fill: parent
            name: "assets/images/vip_card_pic.png"
            size: 0
        }
        Column {
            id: level
            anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            width: ScreenScale.w(56)
            spacing: ScreenScale.w(4)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/images/grade_icon.png"
                size: 20
            }
            AppText {
                objectName: "memberLevelName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.checkout ? page.checkout.memberLevelName : "-"
                elide: Text.ElideRight
                size: 10
                color: Theme.tagGold
            }
        }
        Rectangle {
            id: divider
            anchors { left: level.right; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            width: 1
            height: parent.height * 0.6
            color: Theme.white40
        }
        Column {
            anchors { left: divider.right; leftMargin: ScreenScale.w(10); right: memberButton.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(5)
            Repeater {
                model: page.checkout ? [page.checkout.memberLineText, page.checkout.memberBalanceText, page.checkout.memberCouponText] : []
                AppText {
                    required property var modelData
                    required property int index
                    objectName: "memberCardLine" + index
                    width: parent.width
                    text: modelData
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    size: 10
                    color: Theme.white
                }
            }
        }
        Rectangle {
            id: memberButton
            objectName: "memberCardButton"
            anchors { right: parent.right; rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            width: Math.max(ScreenScale.w(64), buttonText.implicitWidth + ScreenScale.w(16))
            height: ScreenScale.w(26)
            radius: height / 2
            color: Theme.white
            AppText {
                id: buttonText
                objectName: "memberCardButtonText"
                anchors.centerIn: parent
                text: page.member ? qsTrId("see_detail") : qsTrId("memberLogin")
                size: 11
                color: Theme.accent
            }
            MouseArea { anchors.fill: parent; onClicked: if (page.checkout) page.checkout.memberButtonTapped() }
        }
    }
}
