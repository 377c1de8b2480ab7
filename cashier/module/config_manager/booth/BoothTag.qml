import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The label stalls: their tiles, loaded each time the page is built; a tile opens the stall's editor,
// the add tile a new stall's.
Item {
    id: page
    objectName: "boothTag"
    property BoothTagLogic logic: Controllers.find("BoothTagLogic")

    Component.onCompleted: if (page.logic) page.logic.fetchApi()

    BoothManagerListWidget {
        anchors.fill: parent
        controller: page.logic
        prefix: "boothTag"
        onTapped: function(position) { if (page.logic) page.logic.onTap(position) }
    }
}
