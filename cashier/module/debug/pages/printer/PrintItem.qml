import QtQuick
import Cashier.Kit
import Cashier.Debug

// One printer row: its connection icon, its two lines of details and a print button. Tapping the
// row chooses it (highlighted) or lets it go.
Rectangle {
    id: item
    property string title: ""
    property string subtitle: ""
    property string icon: ""
    property bool selected: false
    signal tapped()
    signal printTapped()

    implicitHeight: Math.max(details.implicitHeight, print.implicitHeight) + ScreenScale.w(16)
    radius: ScreenScale.w(4)
    color: selected ? Theme.selectedRowLight : Theme.surfaceLight
    border.width: 1
    border.color: selected ? Theme.accentBright : Theme.borderLight

    MouseArea {
        anchors.fill: parent
        onClicked: item.tapped()
    }
    AppIcon {
        id: leading
        objectName: "printItemIcon"
        anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
        name: "assets/images/" + item.icon + ".png"
        width: ScreenScale.w(20)
        height: ScreenScale.w(20)
    }
    Column {
        id: details
        anchors {
            left: leading.right; leftMargin: ScreenScale.w(8); right: print.left; rightMargin: ScreenScale.w(8)
            verticalCenter: parent.verticalCenter
        }
        spacing: ScreenScale.w(4)
        AppText {
            objectName: "printItemTitle"
            width: parent.width
            text: item.title
            color: Theme.textPrimary
            size: 9
        }
        AppText {
            objectName: "printItemSubtitle"
            width: parent.width
            text: item.subtitle
            color: Theme.textSecondary
            size: 9
        }
    }
    Rectangle {
        id: print
        objectName: "printItemPrint"
        anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
        implicitWidth: printLabel.implicitWidth + ScreenScale.w(20)
        implicitHeight: ScreenScale.w(26)
        radius: ScreenScale.w(4)
        color: Theme.accent
        AppText {
            id: printLabel
            anchors.centerIn: parent
            text: "打印"
            color: Theme.white
            size: 11
        }
        TapHandler { onTapped: item.printTapped() }
    }
}
