import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The card shown while no shift is open: the notice, the avatar, opening a shift and the history.
Rectangle {
    id: card
    objectName: "openShiftView"
    property OpenShiftLogic logic: null
    height: column.height + ScreenScale.w(64)
    radius: ScreenScale.w(8)
    color: Theme.white
    Column {
        id: column
        anchors.centerIn: parent
        spacing: ScreenScale.w(24)
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("no_change_shifts_tips")
            size: AppText.Title
            color: Theme.textPrimary
        }
        ShiftAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            url: card.logic ? card.logic.avatarUrl : ""
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(24)
            ShiftCardButton {
                objectName: "openShiftsButton"
                text: qsTrId("open_shifts")
                onTapped: if (card.logic) card.logic.openShift()
            }
            ShiftCardButton {
                objectName: "openShiftHistoryButton"
                text: qsTrId("see_change_shifts_list")
                filled: false
                onTapped: if (card.logic) card.logic.openHistory(false)
            }
        }
    }
}
