import QtQuick
import Cashier.ConfigManager
import Cashier.Kit
import Cashier.UserInfo

// The printers tab: the main-cashier strip (this register as the shop's network print device), then
// the state view of the printer list (loading, error with retry, the list).
Item {
    id: page
    objectName: "printManagerPage"
    property PrintManagerLogic logic: Controllers.find("PrintManagerLogic")

    Item {
        id: strip
        objectName: "printManagerBindStrip"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(48)
        BindPrint {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            text: qsTrId("useThisPrint")
            fontSize: ScreenScale.w(15)
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    NetStateView {
        objectName: "printManagerState"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom }
        tag: "PrintManagerLogic"
        onRefresh: if (page.logic) page.logic.init()

        // The list lives while its controller does (the route releases it before the page goes).
        Loader {
            anchors.fill: parent
            active: page.logic !== null
            sourceComponent: PrintManagerList { logic: page.logic }
        }
    }
}
