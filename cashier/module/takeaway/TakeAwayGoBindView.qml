import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// What a takeaway tab shows in place of its content while the platform its host has selected is
// not bound: the binding icon, the invitation and "Go bind". The host's view says which binding
// the button starts (`goBind`), from the index its host hands in.
Rectangle {
    id: view
    // The platform the host page has selected, as the host counts them.
    property int selectedPlatform: 0
    readonly property TakeAwayBindingUtil binding: util
    signal goBind()

    color: Theme.surfacePage

    TakeAwayBindingUtil {
        id: util
        context: view
    }

    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(24)
        AppIcon {
            objectName: "takeAwayGoBindIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/bangding_icon.png"
            size: 160
        }
        AppText {
            objectName: "takeAwayGoBindText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "绑定外卖账号,收银机快速接单"
            size: AppText.Amount
            color: Theme.textPrimary
        }
        DialogButton {
            objectName: "takeAwayGoBindButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(200)
            height: ScreenScale.w(50)
            filled: true
            text: qsTrId("hc_past_bind_ding")
            onClicked: view.goBind()
        }
    }
}
