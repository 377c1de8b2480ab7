import QtQuick
import Cashier.Kit
import Cashier.More

// The payment section of the settings page: the entry to the quick-pay selection and the
// automatic-checkout switch, in one framed card.
Item {
    id: section
    objectName: "custonPaySetUpView"

    readonly property var setUp: Controllers.find("SetUpMainLogic")

    CustonPaySetUpLogic { id: logic }

    Rectangle {
        x: ScreenScale.w(24)
        y: ScreenScale.w(24)
        width: parent.width - 2 * x
        height: rows.implicitHeight
        radius: ScreenScale.w(8)
        color: Theme.white
        border.color: Theme.borderLight

        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
            SetUpSettingsRow {
                objectName: "quickPaySettingRow"
                width: parent.width
                title: qsTrId("quick_pay_setting")
                description: qsTrId("quick_pay_setting_desc")
                tappable: true
                onTapped: logic.openQuickPaySetting()
                AppIcon {
                    name: "assets/images/next_gray_icon.png"
                }
            }
            SetUpSettingsRow {
                objectName: "autoPayRow"
                width: parent.width
                title: qsTrId("set_auto_pay")
                description: qsTrId("set_auto_pay_tips")
                showDivider: false
                CustomWithTextSwitchButton {
                    objectName: "autoPaySwitch"
                    value: section.setUp !== null && section.setUp.autoPay === Flags.yes
                    onChanged: section.setUp.changeAutoPay(section.setUp.autoPay === Flags.yes ? Flags.no : Flags.yes)
                }
            }
        }
    }
}
