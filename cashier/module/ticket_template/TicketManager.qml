import QtQuick
import QtQuick.Layouts
import Cashier.Kit
import Cashier.TicketTemplate

// The ticket templates tab: the kinds, the chosen template's element chips, the paper preview and
// the element editor side by side, under the controller's state view.
Item {
    id: tab
    objectName: "ticketManager"
    TicketManagerView { id: view }

    // The tab view shows the tab: the controller loads once.
    property bool readied: false
    function ready() {
        if (readied)
            return
        readied = true
        view.ready()
    }
    Component.onCompleted: if (visible) ready()
    onVisibleChanged: if (visible) ready()

    Rectangle { anchors.fill: parent; color: Theme.surfacePage }

    NetStateView {
        objectName: "ticketManagerState"
        anchors.fill: parent
        tag: "TicketManagerLogic"
        logic: view.stateLogic
        onRefresh: view.retry()

        RowLayout {
            anchors { fill: parent; topMargin: ScreenScale.w(30); leftMargin: ScreenScale.w(20)
                      rightMargin: ScreenScale.w(20); bottomMargin: ScreenScale.w(20) }
            spacing: ScreenScale.w(20)
            TicketMapList {
                view: view
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 163
            }
            TicketContentList {
                view: view
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 300
            }
            TicketPrinterList {
                view: view
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 311
            }
            TicketEditeList {
                view: view
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 307
            }
        }
    }
}
