import QtQuick
import Cashier.Kit

// The bottom bar of a stall editor: "cancel" and "determine", centred, over a white band.
Rectangle {
    id: bar
    signal cancel()
    signal determine()

    height: ScreenScale.w(64)
    color: Theme.white
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.divider
    }
    Row {
        anchors.centerIn: parent
        spacing: ScreenScale.w(24)
        BoothEditButton {
            objectName: "boothEditCancel"
            text: qsTrId("cancel")
            onTapped: bar.cancel()
        }
        BoothEditButton {
            objectName: "boothEditDetermine"
            text: qsTrId("determine")
            primary: true
            onTapped: bar.determine()
        }
    }
}
