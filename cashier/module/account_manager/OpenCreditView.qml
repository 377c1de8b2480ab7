import QtQuick
import Cashier.Kit
import Cashier.AccountManager

// Shown while the shop's credit feature is off: one button turns it on (after its right).
Rectangle {
    id: view
    objectName: "openCreditView"
    property AccountManagerViewLogic logic: null
    color: Theme.white

    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(24)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/openCredit_icon.png"
        }
        DialogButton {
            objectName: "openCreditButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: Math.max(ScreenScale.w(160), implicitLabel.implicitWidth + ScreenScale.w(48))
            filled: true
            text: qsTrId("hc_issue_enab__neng")
            onClicked: if (view.logic) view.logic.enableCredit()
            AppText { id: implicitLabel; visible: false; text: qsTrId("hc_issue_enab__neng"); size: AppText.Emphasis }
        }
    }
}
