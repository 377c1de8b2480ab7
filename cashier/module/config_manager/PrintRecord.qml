import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The print records tab: the filter bar, the table's header band and the records. The first time
// the tab is shown it loads the ticket names and the first page; afterwards it keeps its filters
// and rows while other tabs are shown. A tap where no control takes it closes the keyboard.
Item {
    id: tab
    objectName: "printRecord"
    PrintRecordBinding { id: binding }
    readonly property PrintRecordController controller: binding.controller

    property bool readied: false
    function ready() {
        if (readied || !controller)
            return
        readied = true
        controller.start()
    }
    Component.onCompleted: if (visible) ready()
    onVisibleChanged: if (visible) ready()

    Rectangle { anchors.fill: parent; color: Theme.surfacePage }
    TapHandler { onTapped: if (tab.controller) tab.controller.closeKeyBoard() }

    SelectedHeadWidget {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top
                  leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20); topMargin: ScreenScale.w(20) }
        controller: tab.controller
    }

    // The header band: blue, rounded at the top, 37 units high, white centred captions.
    Rectangle {
        id: band
        objectName: "printRecordHeader"
        anchors { left: head.left; right: head.right; top: head.bottom; topMargin: ScreenScale.w(16) }
        height: ScreenScale.w(37)
        radius: ScreenScale.w(8)
        color: Theme.accent
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
        RecordFlexRowWidget {
            anchors.fill: parent
            cellViews: [dateTitle, orderTitle, tableTitle, codeTitle, ticketTitle, deviceTitle, statusTitle, actionTitle]
        }
        component Caption: AppText {
            property string key: ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: qsTrId(key)
            size: AppText.Caption
            color: Theme.white
        }
        Component { id: dateTitle; Caption { key: "form_date" } }
        Component { id: orderTitle; Caption { key: "orderNumber" } }
        Component { id: tableTitle; Caption { key: "tableNumberOrPlateNumber" } }
        Component { id: codeTitle; Caption { key: "quDanHao" } }
        Component { id: ticketTitle; Caption { key: "daYinJiLu_ticket" } }
        Component { id: deviceTitle; Caption { key: "print_printerName" } }
        Component { id: statusTitle; Caption { key: "daYinJiLu_printStatus" } }
        Component { id: actionTitle; Caption { key: "operate" } }
    }

    Rectangle {
        anchors { left: band.left; right: band.right; top: band.bottom; bottom: parent.bottom
                  bottomMargin: ScreenScale.w(20) }
        color: Theme.white
        radius: ScreenScale.w(8)
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.radius
            color: parent.color
        }
        PrintRecordListWidget {
            anchors.fill: parent
            controller: tab.controller
            visible: tab.controller !== null
        }
    }
}
