import QtQuick
import QtQuick.Controls
import Cashier
import Cashier.Kit

// The page of a lost route: shown for "/notFound" and in place of any view that failed to build.
// Its back arrow leaves the current route.
Item {
    id: root
    property string details: ""

    Rectangle {
        anchors.fill: parent
        color: Theme.white70
    }
    Rectangle {
        id: bar
        objectName: "lostRouteBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.accentMuted
        Text {
            objectName: "lostRouteTitle"
            anchors.centerIn: parent
            text: "Tessary迷路了"
            color: Theme.white
            font.pointSize: 18
        }
        Item {
            objectName: "lostRouteBack"
            width: 56; height: 56
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/return_icon.png"
                tint: Theme.white
                u: 1
                size: 24
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.pop()
            }
        }
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        spacing: 12
        // Stands in for the "assets/lottiefiles/net_lost.json" animation: no animation player here.
        AppIcon {
            objectName: "lostRouteAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/state_view_net_error.png"
            u: 1
            size: 96
        }
        Text {
            objectName: "lostRouteText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tessary迷路了"
            font.pointSize: 15
        }
    }
}
