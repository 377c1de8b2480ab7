import QtQuick
import Cashier

// The left half of the checkout's main area: the header with the member's log-out link, the member
// card and the scrolling list of discount entries, activities and payment methods. Every part only
// reads the checkout and hands its taps to it.
Item {
    id: area
    objectName: "afterPayType"

    // The dine-in checkout, or any controller with its pay-type names (the pay-first counter's).
    property QtObject checkout: Controllers.find("AfterAccountCashierLogic")
    readonly property bool member: checkout ? checkout.hasMember : false

    Item {
        id: header
        x: ScreenScale.w(12)
        width: area.width - ScreenScale.w(24)
        height: ScreenScale.w(36)
        Text {
            objectName: "payTypeHeader"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("selectDiscount")
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(13)
            font.bold: true
            color: "#292C38"
        }
        Text {
            objectName: "memberLogoutLink"
            visible: area.member
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTrId("logout")
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(11)
            color: "#1678F2"
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(6); onClicked: if (area.checkout) area.checkout.memberLogoutTapped() }
        }
    }

    Item {
        id: card
        objectName: "memberCard"
        x: ScreenScale.w(12)
        y: header.height
        width: area.width - ScreenScale.w(24)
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
            Text {
                objectName: "memberLevelName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: area.checkout ? area.checkout.memberLevelName : "-"
                elide: Text.ElideRight
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(10)
                color: "#FFE3A6"
            }
        }
        Rectangle {
            id: divider
            anchors { left: level.right; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            width: 1
            height: parent.height * 0.6
            color: "#66FFFFFF"
        }
        Column {
            anchors { left: divider.right; leftMargin: ScreenScale.w(10); right: memberButton.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(5)
            Repeater {
                model: area.checkout ? [area.checkout.memberLineText, area.checkout.memberBalanceText, area.checkout.memberCouponText] : []
                Text {
                    required property var modelData
                    required property int index
                    objectName: "memberCardLine" + index
                    width: parent.width
                    text: modelData
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.family: "Noto Sans CJK SC"
                    font.pixelSize: ScreenScale.w(10)
                    color: "#FFFFFF"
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
            color: "#FFFFFF"
            Text {
                id: buttonText
                objectName: "memberCardButtonText"
                anchors.centerIn: parent
                text: area.member ? qsTrId("see_detail") : qsTrId("memberLogin")
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(11)
                color: "#1678F2"
            }
            MouseArea { anchors.fill: parent; onClicked: if (area.checkout) area.checkout.memberButtonTapped() }
        }
    }

    PayTypeScrollView {
        objectName: "payTypeScrollView"
        checkout: area.checkout
        y: card.y + card.height + ScreenScale.w(8)
        width: area.width
        height: area.height - y
    }
}
