import QtQuick
import Cashier.Kit

// The add icon with its label; tapping opens the add-location dialog.
Row {
    id: action
    property string label: qsTrId("access_addStorageLocation")
    signal tapped()
    spacing: ScreenScale.w(6)
    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/access_add_icon.png"; size: 18 }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: action.label
        size: AppText.Body
        color: Theme.accent
    }
    TapHandler { onTapped: action.tapped() }
}
