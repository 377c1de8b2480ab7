import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The card shown while a shift is open: the avatar, starting the handover, the history and the
// count of this cashier's shifts not handed over with the way to them.
Rectangle {
    id: card
    objectName: "hasOpenShiftView"
    property OpenShiftLogic logic: null
    height: column.height + ScreenScale.w(64)
    radius: ScreenScale.w(8)
    color: Theme.white
    Column {
        id: column
        anchors.centerIn: parent
        spacing: ScreenScale.w(24)
        ShiftAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            url: card.logic ? card.logic.avatarUrl : ""
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(24)
            ShiftCardButton {
                objectName: "beginShiftButton"
                text: qsTrId("begin_shift")
                onTapped: if (card.logic) card.logic.beginHandover()
            }
            ShiftCardButton {
                objectName: "hasShiftHistoryButton"
                text: qsTrId("see_change_shifts_list")
                filled: false
                onTapped: if (card.logic) card.logic.openHistory(false)
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/tishi_icon.png"
                size: 14
            }
            AppText {
                objectName: "notHandoverShiftText"
                anchors.verticalCenter: parent.verticalCenter
                text: (card.logic ? card.logic.notHandoverShiftNum : "") + qsTrId("change_shifts_tips")
                size: AppText.Body
                color: Theme.textSecondary
            }
            AppText {
                objectName: "notHandoverShiftLink"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("see_no_change_shifts_list")
                size: AppText.Body
                font.underline: true
                color: Theme.accent
                TapHandler { onTapped: if (card.logic) card.logic.openHistory(true) }
            }
        }
    }
}
