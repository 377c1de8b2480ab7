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
    // The panel asks for the drawer to close (the personal centre before it opens another page).
    signal closeRequested()
    Component.onCompleted: shownType = EndDrawer.type

    Loader {
        objectName: "endDrawerContent"
        anchors.fill: parent
        sourceComponent: main.shownType === "EndDrawerType.messageCenter" ? messageCenter
                       : main.shownType === "EndDrawerType.connectionMonitor" ? connectionMonitor
                       : null
    }
    // The personal centre, by its view's name.
    Loader {
        id: userInfo
        objectName: "endDrawerUserInfo"
        anchors.fill: parent
        active: main.shownType !== "" && main.shownType !== "EndDrawerType.messageCenter"
                && main.shownType !== "EndDrawerType.connectionMonitor"
        source: active ? EndDrawer.userInfoDrawerUrl : ""
    }
    Connections {
        target: userInfo.item
        ignoreUnknownSignals: true
        function onCloseRequested() { main.closeRequested() }
    }
    Component { id: messageCenter; MessageCenterMain { radius: 0 } }
    Component { id: connectionMonitor; ConnectionMonitorPanel {} }
}
