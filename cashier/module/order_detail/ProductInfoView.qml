import QtQuick
import Cashier.Kit

// The goods section of an order detail: its title, a thin divider and the goods lines. Framed (the
// takeaway detail) the lines sit in a rounded grey frame and show their totals; otherwise their
// income.
Column {
    id: view
    objectName: "orderDetailProductInfo"
    property var detail: ({})
    property bool framed: false
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(4)
    OrderDetailSectionTitle { text: qsTrId("commodityInformation") }
    Rectangle {
        width: parent.width
        height: goods.height + (view.framed ? ScreenScale.w(16) : 0)
        radius: view.framed ? ScreenScale.w(8) : 0
        color: view.framed ? Theme.surfacePage : Theme.transparent
        border.width: view.framed ? 1 : 0
        border.color: Theme.borderLight
        ListViewWidget {
            id: goods
            x: view.framed ? ScreenScale.w(12) : 0
            y: view.framed ? ScreenScale.w(8) : 0
            width: parent.width - 2 * x
            detail: view.detail || ({})
            showTotalPrice: view.framed
        }
    }
}
