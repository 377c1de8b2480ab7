import QtQuick
import Cashier.Kit

// What the order announcements cover: a grey header with the close icon, four items, and
// "I know". Only the icon and the button close it.
Item {
    id: dialog
    objectName: "voicePlaySetupOrderBroadcastView"
    // As wide as its longest line, so that no line is cut or wrapped in any language.
    implicitWidth: Math.max(ScreenScale.w(560), body.implicitWidth + ScreenScale.w(40))
    implicitHeight: header.height + body.implicitHeight + footer.height

    Rectangle {
        id: header
        width: parent.width
        height: ScreenScale.w(48)
        color: Theme.surfaceGrey
        radius: ScreenScale.w(8)
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("voice_play_setup_order_voice_broadcast_instructions")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        AppIcon {
            objectName: "voicePlaySetupOrderBroadcastClose"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(16)
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/closed_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Dialogs.closeSelf(dialog) }
        }
    }
    Column {
        id: body
        anchors.top: header.bottom
        x: ScreenScale.w(20)
        topPadding: ScreenScale.w(16)
        bottomPadding: ScreenScale.w(8)
        spacing: ScreenScale.w(12)
        AppText {
            text: qsTrId("voice_play_setup_order_voice_open_content_title")
            size: AppText.Body
            font.bold: true
            color: Theme.textPrimary
        }
        Repeater {
            model: [
                [qsTrId("voice_play_setup_receive_new_order_tips_title"), qsTrId("voice_play_setup_receive_new_order_tips_desc")],
                [qsTrId("voice_play_setup_takeaway_cancel_order_tips_title"), qsTrId("voice_play_setup_takeaway_cancel_order_tips_desc")],
                [qsTrId("voice_play_setup_takeaway_refund_tips_title"), qsTrId("voice_play_setup_takeaway_refund_tips_desc")],
                [qsTrId("voice_play_setup_takeaway_upload_finish_tips_title"), qsTrId("voice_play_setup_takeaway_upload_finish_tips_desc")]
            ]
            delegate: Column {
                required property var modelData
                spacing: ScreenScale.w(4)
                AppText {
                    text: modelData[0]
                    size: 13
                    color: Theme.textPrimary
                }
                AppText {
                    text: modelData[1]
                    size: AppText.Caption
                    color: Theme.textHint
                }
            }
        }
    }
    Item {
        id: footer
        anchors.top: body.bottom
        width: parent.width
        height: ScreenScale.w(64)
        DialogButton {
            objectName: "voicePlaySetupOrderBroadcastIKnow"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(20)
            anchors.verticalCenter: parent.verticalCenter
            filled: true
            text: qsTrId("dialog_iKnow")
            onClicked: Dialogs.closeSelf(dialog)
        }
    }
}
