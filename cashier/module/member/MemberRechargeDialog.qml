import QtQuick
import Cashier.Kit
import Cashier.Member

// A member's recharge: the member card, the activity rules or the custom form, the recharge pay
// methods; "determine" records a cash recharge or reads the customer's payment code.
Item {
    id: dialog
    objectName: "memberRechargeDialog"

    required property string memberId
    required property string tableId
    required property bool isBackOffice
    required property int rowIndex
    readonly property MemberRechargeState rechargeState: recharge

    width: ScreenScale.w(860)
    height: column.height

    MemberRechargeState {
        id: recharge
        memberId: dialog.memberId
        tableId: dialog.tableId
        isBackOffice: dialog.isBackOffice
        onCloseRequested: Dialogs.closeSelf(dialog)
    }

    component Button: Rectangle {
        property string text: ""
        property bool primary: false
        signal tapped()
        width: ScreenScale.w(130)
        height: ScreenScale.w(44)
        radius: ScreenScale.w(6)
        color: primary ? Theme.accent : Theme.white
        border.width: 1
        border.color: Theme.accent
        AppText {
            anchors.centerIn: parent
            text: parent.text
            size: AppText.Emphasis
            color: parent.primary ? Theme.white : Theme.accent
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("vip_memberRecharge")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "memberRechargeClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Flickable {
            id: body
            objectName: "memberRechargeBody"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: Math.min(contentHeight, ScreenScale.w(380))
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: content
                width: body.width
                spacing: ScreenScale.w(18)

                Loader {
                    width: parent.width
                    active: recharge.hasMember
                    visible: active
                    sourceComponent: MemberInfoView { summary: recharge.summary }
                }

                Row {
                    visible: recharge.hasRules
                    spacing: ScreenScale.w(32)
                    Repeater {
                        model: [{ tab: 1, key: "vip_rechargeActivity" }, { tab: 2, key: "vip_customRecharge" }]
                        delegate: Column {
                            required property var modelData
                            objectName: "memberRechargeTab" + modelData.tab
                            spacing: ScreenScale.w(6)
                            AppText {
                                text: qsTrId(modelData.key)
                                size: AppText.Emphasis
                                font.bold: recharge.tabIndex === modelData.tab
                                color: recharge.tabIndex === modelData.tab ? Theme.accent : Theme.textBody
                            }
                            Rectangle {
                                width: parent.width
                                height: ScreenScale.w(3)
                                radius: height / 2
                                color: recharge.tabIndex === modelData.tab ? Theme.accent : Theme.transparent
                            }
                            TapHandler { onTapped: recharge.tabIndex = modelData.tab }
                        }
                    }
                }

                Grid {
                    id: ruleGrid
                    visible: !recharge.showCustom
                    columns: 2
                    spacing: ScreenScale.w(16)
                    readonly property real cellWidth: (content.width - spacing) / 2
                    Repeater {
                        model: recharge.rules
                        delegate: Rectangle {
                            required property int index
                            required property var modelData
                            objectName: "memberRechargeRule" + index
                            width: ruleGrid.cellWidth
                            height: Math.max(ScreenScale.w(64), ruleLabel.implicitHeight + ScreenScale.w(24))
                            radius: ScreenScale.w(6)
                            color: recharge.ruleIndex === index ? Theme.selectedFillLight : Theme.white
                            border.width: 1
                            border.color: recharge.ruleIndex === index ? Theme.accent : Theme.borderLight
                            clip: true
                            AppText {
                                id: ruleLabel
                                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: ScreenScale.w(14); rightMargin: ScreenScale.w(56) }
                                wrapMode: Text.Wrap
                                text: modelData.label
                                size: AppText.Body
                                color: recharge.ruleIndex === index ? Theme.accent : Theme.textPrimary
                            }
                            Rectangle {
                                visible: modelData.deactivated
                                anchors.top: parent.top
                                anchors.right: parent.right
                                width: badge.implicitWidth + ScreenScale.w(12)
                                height: ScreenScale.w(22)
                                radius: ScreenScale.w(4)
                                color: Theme.surfaceGrey
                                AppText {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: qsTrId("print_deactivated")
                                    size: AppText.Caption
                                    color: Theme.textBody
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: recharge.tapRule(index) }
                        }
                    }
                }

                Loader {
                    width: parent.width
                    active: recharge.showCustom
                    visible: active
                    sourceComponent: CustomRechangeView { recharge: dialog.rechargeState }
                }
            }
        }

        Item { width: 1; height: ScreenScale.w(18) }
        Flickable {
            id: methods
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: ScreenScale.w(56)
            contentWidth: methodRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: methodRow
                height: parent.height
                spacing: ScreenScale.w(14)
                Repeater {
                    model: recharge.payMethods
                    delegate: Rectangle {
                        required property int index
                        required property var modelData
                        readonly property bool selected: recharge.payIndex === index
                        objectName: "memberRechargeMethod" + index
                        width: methodContent.width + ScreenScale.w(32)
                        height: methodRow.height
                        radius: ScreenScale.w(6)
                        color: Theme.white
                        border.width: selected ? 2 : 1
                        border.color: selected ? Theme.accent : Theme.borderLight
                        Row {
                            id: methodContent
                            anchors.centerIn: parent
                            spacing: ScreenScale.w(8)
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: modelData.scan
                                      ? (selected ? "assets/images/scan_select_icon.png" : "assets/images/scan_normal_icon.png")
                                      : (selected ? "assets/images/xianjin_select_icon.png" : "assets/images/xianjin_normal_icon.png")
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.name
                                size: 15
                                color: selected ? Theme.accent : Theme.textPrimary
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: recharge.tapPayment(index) }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(72)
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(24)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(16)
                Button {
                    objectName: "memberRechargeCancel"
                    text: qsTrId("cancel")
                    onTapped: Dialogs.closeSelf(dialog)
                }
                Button {
                    objectName: "memberRechargeConfirm"
                    // A scan payment waiting for the customer says so until it is settled.
                    text: recharge.polling ? qsTrId("paymentInProgress") : qsTrId("determine")
                    enabled: !recharge.polling
                    primary: true
                    onTapped: recharge.confirm()
                }
            }
        }
    }
}
