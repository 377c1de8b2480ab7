import QtQuick
import Cashier.Kit
import Cashier.VoicePlay

// The voice settings page: four announcement switches in one bordered panel on white. The page
// registers its own controller while it is shown.
Rectangle {
    id: page
    objectName: "voicePlaySetupMain"
    color: Theme.white
    property int ownerId: 0
    property var logic: null

    Component.onCompleted: {
        ownerId = VoicePlaySetup.putLogic()
        logic = VoicePlaySetup.logic()
    }
    Component.onDestruction: VoicePlaySetup.releaseLogic(ownerId)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ScreenScale.w(16)
        height: rows.implicitHeight
        radius: ScreenScale.w(4)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderLight

        Column {
            id: rows
            width: parent.width
            VoicePlaySetupRow {
                switchName: "cashierPaymentPlaySwitch"
                title: qsTrId("voice_play_setup_cashier_payment_setup")
                description: qsTrId("voice_play_setup_cashier_payment_setup_desc")
                value: page.logic ? page.logic.cashierPaymentVoicePlaySwitch : true
                onToggled: value => page.logic.tapCashierPaymentSwitch(value)
            }
            VoicePlaySetupRow {
                switchName: "orderSourcePlaySwitch"
                title: qsTrId("voice_play_setup_order_broadcast")
                description: qsTrId("voice_play_setup_order_broadcast_desc")
                detailText: qsTrId("voice_play_setup_order_broadcast_desc_detail")
                value: page.logic ? page.logic.orderSourceVoicePlaySwitch : true
                onToggled: value => page.logic.tapOrderSourceSwitch(value)
                onDetailClicked: page.logic.showOrderVoiceBroadcastView()
            }
            VoicePlaySetupRow {
                switchName: "win7VoicePlaySwitch"
                visible: page.logic ? page.logic.win7RowShown : false
                height: visible ? implicitHeight : 0
                title: qsTrId("voice_play_setup_win7_broadcast")
                description: qsTrId("voice_play_setup_win7_broadcast_desc")
                value: page.logic ? page.logic.win7VoicePlaySwitch : false
                onToggled: value => page.logic.changeWin7VoicePlaySwitch(value)
            }
            VoicePlaySetupRow {
                switchName: "paymentCodeVoicePlaySwitch"
                divider: false
                title: qsTrId("voice_play_setup_payment_code_setup")
                description: qsTrId("voice_play_setup_payment_code_setup_desc")
                value: page.logic ? page.logic.paymentCodeVoicePlaySwitch : false
                onToggled: value => page.logic.changePaymentCodeVoicePlaySwitch(value)
            }
        }
    }
}
