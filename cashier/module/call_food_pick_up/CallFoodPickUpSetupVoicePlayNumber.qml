import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The announcement-count selector of the settings: a drop-down button with the chosen count and
// a forward arrow; a tap opens the three counts under it, each in a 48-unit line. A tap beside
// the menu closes it and changes nothing.
Item {
    id: selector
    objectName: "callFoodPickUpSetupVoicePlayNumber"
    required property CallFoodPickUpSetupVoicePlayNumberLogic logic
    property bool opened: false
    readonly property var keys: logic ? logic.titleKeys : []
    readonly property int selectedIndex: logic ? logic.selectedIndex : 0

    implicitWidth: ScreenScale.w(140)
    implicitHeight: ScreenScale.w(36)

    Rectangle {
        objectName: "callFoodPickUpSetupVoicePlayNumberButton"
        anchors.fill: parent
        radius: ScreenScale.w(4)
        color: Theme.white
        border.color: Theme.borderLight
        border.width: 1
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: selector.keys.length > 0 ? qsTrId(selector.keys[selector.selectedIndex])
                                           : qsTrId("call_food_pick_up_setup_voice_play_number_one")
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppIcon {
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(10)
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/next_gray_icon.png"
            size: 14
        }
        MouseArea { anchors.fill: parent; onClicked: selector.opened = !selector.opened }
    }
    Rectangle {
        objectName: "callFoodPickUpSetupVoicePlayNumberMenu"
        visible: selector.opened
        y: selector.height + ScreenScale.w(4)
        z: 10
        width: selector.width
        height: menu.height
        radius: ScreenScale.w(4)
        color: Theme.white
        border.color: Theme.borderLight
        border.width: 1
        Column {
            id: menu
            width: parent.width
            Repeater {
                model: selector.keys
                delegate: Item {
                    required property int index
                    required property string modelData
                    objectName: "callFoodPickUpSetupVoicePlayNumber_" + index
                    width: menu.width
                    height: ScreenScale.w(48)
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId(parent.modelData)
                        size: AppText.Body
                        color: parent.index === selector.selectedIndex ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            selector.opened = false
                            selector.logic.voicePlayNumberItemClicked(parent.index)
                        }
                    }
                }
            }
        }
    }
}
