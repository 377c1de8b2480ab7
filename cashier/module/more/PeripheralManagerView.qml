import QtQuick
import Cashier.Kit
import Cashier.More

// The peripheral section of the settings page: the scale and the price display with their saved
// device, the front camera and the customer screen, each behind its gate.
Item {
    id: section
    objectName: "peripheralManagerView"

    PeripheralManagerScope { id: scope }
    readonly property var logic: scope.logic
    readonly property var setUp: Controllers.find("SetUpMainLogic")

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
                objectName: "peripheralScaleRow"
                width: parent.width
                title: qsTrId("set_cashier_scale")
                description: qsTrId("waiJieCheBei_clickToConnectTheCashierScale")
                tappable: true
                onTapped: section.logic.openScale()
                Row {
                    spacing: ScreenScale.w(8)
                    AppText {
                        objectName: "peripheralScaleText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: section.logic ? section.logic.scaleText : ""
                        size: AppText.Body
                        color: Theme.textSecondary
                    }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/next_gray_icon.png" }
                }
            }
            SetUpSettingsRow {
                objectName: "peripheralDisplayRow"
                width: parent.width
                title: qsTrId("set_digital_display_title")
                description: qsTrId("set_digital_display_desc")
                tappable: true
                onTapped: section.logic.openDigitalDisplay()
                Row {
                    spacing: ScreenScale.w(8)
                    AppText {
                        objectName: "peripheralDisplayText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: section.logic ? section.logic.displayText : ""
                        size: AppText.Body
                        color: Theme.textSecondary
                    }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/next_gray_icon.png" }
                }
            }
            SetUpSettingsRow {
                width: parent.width
                title: qsTrId("set_used_front_camera")
                description: qsTrId("set_used_front_camera_tips")
                CustomWithTextSwitchButton {
                    objectName: "frontCameraSwitch"
                    value: section.setUp !== null && section.setUp.frontCamera === Flags.yes
                    onChanged: section.logic.toggleFrontCamera()
                }
            }
            SetUpSettingsRow {
                width: parent.width
                title: qsTrId("set_used_sub_screen")
                description: qsTrId("set_used_sub_screen_tips")
                showDivider: false
                CustomWithTextSwitchButton {
                    objectName: "subScreenSwitch"
                    value: section.setUp !== null && section.setUp.subScreen === Flags.yes
                    onChanged: section.logic.toggleSubScreen()
                }
            }
        }
    }
}
