import QtQuick
import Cashier.AppBar
import Cashier.ConnectionMonitor
import Cashier.MessageCenter

// The end drawer's content: the panel of the drawer type current when the drawer was built. A
// later change of the type does not swap the panel of an open drawer.
Item {
    id: main
    objectName: "endDrawerMain"
    property string shownType: ""
    Component.onCompleted: shownType = EndDrawer.type

    Loader {
        objectName: "endDrawerContent"
        anchors.fill: parent
        sourceComponent: main.shownType === "EndDrawerType.messageCenter" ? messageCenter
                       : main.shownType === "EndDrawerType.connectionMonitor" ? connectionMonitor
                       : main.shownType !== "" ? userInfo : null
    }
    Component { id: userInfo; UserInfoDrawer {} }
    Component { id: messageCenter; MessageCenterMain { radius: 0 } }
    Component { id: connectionMonitor; ConnectionMonitorPanel {} }
}
