import QtQuick
import Cashier.Kit

// One platform's row of the binding view: its icon and label; the whole row is the tap target.
Rectangle {
    id: row
    property string icon: ""
    property string label: ""
    signal tapped()

    implicitHeight: ScreenScale.w(60)
    radius: ScreenScale.w(10)
    color: Theme.white

    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(16)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon
            size: 56
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            size: AppText.Title
            color: Theme.textPrimary
        }
    }
    TapHandler { onTapped: row.tapped() }
}
