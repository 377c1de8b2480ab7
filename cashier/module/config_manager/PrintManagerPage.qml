import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The printers tab: the state view of the printer list (loading, error with retry, the list).
Item {
    id: page
    objectName: "printManagerPage"
    property PrintManagerLogic logic: Controllers.find("PrintManagerLogic")

    NetStateView {
        objectName: "printManagerState"
        anchors.fill: parent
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
