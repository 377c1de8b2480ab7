import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// A chosen goods as a chip: its name and a grey close mark; a tap anywhere on it calls `tapped`.
Rectangle {
    id: chip
    property string text: ""
    signal tapped()
    implicitWidth: label.implicitWidth + mark.width + ScreenScale.w(6) + ScreenScale.w(24)
    implicitHeight: ScreenScale.w(32)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderGrey

    AppText {
        id: label
        objectName: "productButtonText"
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        text: chip.text
        size: AppText.Body
        color: Theme.textPrimary
    }
    AppIcon {
        id: mark
        anchors { left: label.right; leftMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
        size: 14
        name: "assets/images/closed_icon.png"
    }
    TapHandler { onTapped: chip.tapped() }
}
