import QtQuick
import Cashier.Kit
import Cashier.TicketTemplate

// The paper preview of the chosen template under its title.
Item {
    id: box
    required property TicketManagerView view
    Text {
        id: title
        text: qsTrId("piaoJu_billTemplate")
        font.pixelSize: ScreenScale.w(25)
        color: Theme.textPrimary
    }
    TicketPrinterContent {
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: ScreenScale.w(15); bottom: parent.bottom }
        view: box.view
    }
}
