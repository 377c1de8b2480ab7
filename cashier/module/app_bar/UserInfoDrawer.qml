import QtQuick
import Cashier.AppBar
import Cashier.Kit

// The personal centre of the end drawer, for now its title only.
Rectangle {
    id: drawer
    objectName: "userInfoDrawer"
    color: Theme.pageBackground
    Text {
        objectName: "userInfoDrawerTitle"
        x: ScreenScale.w(16)
        y: ScreenScale.w(20)
        text: qsTrId("personalCenter")
        color: Theme.textPrimary
        font.pixelSize: ScreenScale.w(18)
        font.bold: true
    }
}
