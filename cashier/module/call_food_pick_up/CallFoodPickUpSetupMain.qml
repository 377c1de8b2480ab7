import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The call-number settings panel: the calling card (heading, switch, and, while calling is on,
// the order sources, the expiry and the guest notification), the voice card (shown while calling
// is on) and "save" at the bottom right. The panel registers its own controller while shown.
Rectangle {
    id: page
    objectName: "callFoodPickUpSetupMain"
    color: Theme.white
    property int ownerId: 0
    property CallFoodPickUpSetupMainLogic logic: null
    property CallFoodPickUpSetupVoicePlayNumberLogic counts: null

    Component.onCompleted: {
        ownerId = CallFoodPickUpSetup.putLogic()
        logic = CallFoodPickUpSetup.logic()
        counts = CallFoodPickUpSetup.voicePlayNumber()
    }
    Component.onDestruction: CallFoodPickUpSetup.releaseLogic(ownerId)

    readonly property bool callingOn: logic ? logic.isCallNumberOn : false

    Flickable {
        objectName: "callFoodPickUpSetupScroll"
        anchors.fill: parent
        anchors.bottomMargin: footer.height
        contentHeight: cards.implicitHeight + ScreenScale.w(32)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards
            x: ScreenScale.w(16)
            y: ScreenScale.w(16)
            width: parent.width - 2 * x
            spacing: ScreenScale.w(16)

            Rectangle {
                width: parent.width
                height: first.implicitHeight
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                Column {
                    id: first
                    width: parent.width
                    CallFoodPickUpSetupRow {
                        title: qsTrId("call_food_pick_up_setup")
                    }
                    CallFoodPickUpSetupRow {
                        objectName: "callFoodPickUpSetupSwitchRow"
                        title: qsTrId("call_food_pick_up_setup_switch")
                        subtitle: qsTrId("call_food_pick_up_setup_switch_desc")
                        divider: page.callingOn
                        control: Component {
                            CustomWithTextSwitchButton {
                                objectName: "callFoodPickUpSetupSwitch"
                                value: page.callingOn
                                onChanged: value => page.logic.changeCallNumberSwitch(value)
                            }
                        }
                    }
                    CallFoodPickUpSetupRow {
                        objectName: "callFoodPickUpSetupOrderSources"
                        visible: page.callingOn
                        title: qsTrId("call_food_pick_up_setup_order_sources")
                        subtitle: qsTrId("call_food_pick_up_setup_order_sources_desc")
                        value: page.logic ? page.logic.orderSourceDesc : ""
                        tappable: true
                        onTapped: page.logic.openOrderSourceDialog()
                    }
                    CallFoodPickUpSetupRow {
                        objectName: "callFoodPickUpSetupTimeout"
                        visible: page.callingOn
                        title: qsTrId("call_food_pick_up_setup_order_timeout_rule")
                        subtitle: qsTrId("call_food_pick_up_setup_order_timeout_rule_desc")
                        value: page.logic && page.logic.timeoutDesc !== ""
                               ? page.logic.timeoutDesc + qsTrId("call_food_pick_up_setup_timeout_minutes_desc") : ""
                        tappable: true
                        onTapped: page.logic.openTimeoutDialog()
                    }
                    CallFoodPickUpSetupRow {
                        visible: page.callingOn
                        divider: false
                        title: qsTrId("call_food_pick_up_setup_notify_guests")
                        subtitle: qsTrId("call_food_pick_up_setup_notify_guests_desc")
                        control: Component {
                            CustomWithTextSwitchButton {
                                objectName: "callFoodPickUpSetupNotifySwitch"
                                value: page.logic ? page.logic.isNotifyGuestsOn : true
                                onChanged: value => page.logic.changeNotifyGuestsSwitch(value)
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "callFoodPickUpSetupVoiceCard"
                visible: page.callingOn
                width: parent.width
                height: second.implicitHeight
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                Column {
                    id: second
                    width: parent.width
                    CallFoodPickUpSetupRow {
                        title: qsTrId("call_food_pick_up_voice_play_setup")
                    }
                    CallFoodPickUpSetupRow {
                        title: qsTrId("call_food_pick_up_voice_play_setup_switch")
                        subtitle: qsTrId("call_food_pick_up_voice_play_setup_switch_desc")
                        smallTitle: true
                        control: Component {
                            CustomWithTextSwitchButton {
                                objectName: "callFoodPickUpSetupVoiceSwitch"
                                value: page.logic ? page.logic.isVoicePlayOn : true
                                onChanged: value => page.logic.changeVoicePlaySwitch(value)
                            }
                        }
                    }
                    CallFoodPickUpSetupRow {
                        objectName: "callFoodPickUpSetupContent"
                        title: qsTrId("call_food_pick_up_voice_play_setup_content")
                        smallTitle: true
                        value: page.logic ? page.logic.voiceContent : ""
                    }
                    CallFoodPickUpSetupRow {
                        z: 5
                        title: qsTrId("call_food_pick_up_voice_play_setup_number")
                        smallTitle: true
                        control: Component { CallFoodPickUpSetupVoicePlayNumber { logic: page.counts } }
                    }
                    CallFoodPickUpSetupRow {
                        objectName: "callFoodPickUpSetupTerminals"
                        divider: false
                        title: qsTrId("call_food_pick_up_voice_play_setup_terminal")
                        smallTitle: true
                        value: page.logic ? page.logic.terminalDesc : ""
                        tappable: true
                        onTapped: page.logic.openTerminalDialog()
                    }
                }
            }
        }
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: ScreenScale.w(72)
        Rectangle {
            objectName: "callFoodPickUpSetupSave"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(120), saveLabel.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(44)
            radius: ScreenScale.w(4)
            color: page.logic && page.logic.saving ? Theme.accentDimmed : Theme.accent
            AppText {
                id: saveLabel
                anchors.centerIn: parent
                text: qsTrId("save")
                size: AppText.Emphasis
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: page.logic.save() }
        }
    }
}
