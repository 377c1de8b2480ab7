import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The kitchen stalls: their tiles, loaded each time the page is built; a tile opens the stall's editor,
// the add tile a new stall's.
Item {
    id: page
    objectName: "boothKitchen"
    property BoothKitchenLogic logic: Controllers.find("BoothKitchenLogic")

    Component.onCompleted: if (page.logic) page.logic.fetchApi()

    BoothManagerListWidget {
        anchors.fill: parent
        controller: page.logic
        prefix: "boothKitchen"
        onTapped: function(position) { if (page.logic) page.logic.onTap(position) }
    }
}
