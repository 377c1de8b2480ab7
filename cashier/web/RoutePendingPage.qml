import QtQuick
import Cashier
import Cashier.Kit

// The page of a route whose own page has not been built yet: titled with the route name, with a
// back arrow and Esc leading one route back, so that the cashier is never stuck on it.
Rectangle {
    id: page
    objectName: "routePendingPage"
    property string routeTitle: ""
    color: Theme.surfacePage

    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Keys.onBackPressed: Navigator.pop()
    // The page sits in its route's loader, which does not take the focus by itself.
    Component.onCompleted: forceActiveFocus()
    onVisibleChanged: if (visible) forceActiveFocus()

    Rectangle {
        id: bar
        objectName: "routePendingBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(56)
        color: Theme.accentDeep
        Item {
            objectName: "routePendingBack"
            height: parent.height
            width: backRow.implicitWidth + ScreenScale.w(24)
            Row {
                id: backRow
                x: ScreenScale.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(4)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/return_icon.png"
                    tint: Theme.white
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("vip_comeBack")
                    color: Theme.white
                    font.pixelSize: ScreenScale.w(16)
                    font.bold: true
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.pop()
            }
        }
    }
    Text {
        objectName: "routePendingTitle"
        anchors.centerIn: parent
        text: page.routeTitle
        font.pointSize: 16
    }
}
