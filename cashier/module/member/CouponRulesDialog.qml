import QtQuick
import Cashier.Kit
import Cashier.Member

// Every condition of one member coupon: its card, then content, validity, week days, times,
// threshold, channels and goods; "vip_comeBack" and the close icon close it.
Item {
    id: dialog
    objectName: "couponRulesDialog"

    width: ScreenScale.w(560)
    height: column.height + ScreenScale.w(40)

    CouponRulesState { id: rules }

    Column {
        id: column
        x: ScreenScale.w(24)
        y: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(16)

        Item {
            width: parent.width
            height: ScreenScale.w(32)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("vip_couponRules")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "couponRulesClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(114)
            AppIcon { anchors.fill: parent; name: "assets/images/coupon_rules_bag.png" }
            CouponCardView {
                objectName: "couponRulesCard"
                anchors.centerIn: parent
                width: ScreenScale.w(320)
                coupon: rules.card
                selectable: false
            }
        }

        Flickable {
            width: parent.width
            height: Math.min(rows.height, ScreenScale.w(360))
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: parent.width
                spacing: ScreenScale.w(10)
                Repeater {
                    model: rules.rows
                    delegate: Row {
                        required property var modelData
                        required property int index
                        objectName: "couponRulesRow_" + index
                        width: rows.width
                        spacing: ScreenScale.w(8)
                        AppText {
                            width: ScreenScale.w(120)
                            text: parent.modelData.label
                            size: 13
                            color: Theme.textBodyHint
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            objectName: "couponRulesValue_" + parent.index
                            width: parent.width - ScreenScale.w(128)
                            text: parent.modelData.value
                            size: 13
                            font.bold: true
                            color: Theme.textPrimary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "couponRulesBack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(200)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("vip_comeBack")
                size: 15
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
        }
    }
}
