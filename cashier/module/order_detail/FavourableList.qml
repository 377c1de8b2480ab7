import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The order's discounts among the bill rows: a header with their total and a fold action, and
// while unfolded one row per discount, in a scrolling box of fixed height past five rows. Nothing
// shows without the order detail controller or without discounts.
Column {
    id: list
    objectName: "favourableList"
    property OrderDetailGoodsLogic logic: Controllers.find("OrderDetailGoodsLogic")
    readonly property bool open: !!logic && logic.isOpen
    readonly property var rows: logic ? logic.discountRows : []
    readonly property real rowHeight: ScreenScale.w(36)
    visible: !!logic && logic.hasDiscounts
    spacing: 0

    Item {
        objectName: "favourableHeader"
        width: list.width
        height: list.rowHeight
        AppText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("preferential")
            size: AppText.Body
            color: Theme.textPrimary
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(8)
            AppText {
                objectName: "favourableTotal"
                text: list.logic ? list.logic.discountTotalText : ""
                textFormat: Text.PlainText
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppText {
                objectName: "favourableFold"
                text: list.open ? qsTrId("shouQi") : qsTrId("zhanKai")
                size: AppText.Body
                color: Theme.accent
                MouseArea {
                    anchors.fill: parent
                    onClicked: list.logic.setOpen(!list.open)
                }
            }
        }
    }
    ListView {
        objectName: "favourableRows"
        width: list.width
        visible: list.open
        interactive: list.rows.length > list.logic.discountRowsUnboxed
        clip: true
        height: !list.open ? 0
              : list.rows.length > list.logic.discountRowsUnboxed ? ScreenScale.w(list.logic.discountBoxHeight)
              : list.rows.length * list.rowHeight
        model: list.rows
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "favourableRow" + index
            width: ListView.view.width
            height: list.rowHeight
            AppText {
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: parent.modelData.name
                textFormat: Text.PlainText
                size: 13
                color: Theme.textSecondary
            }
            AppText {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: parent.modelData.amount
                textFormat: Text.PlainText
                size: 13
                color: Theme.textSecondary
            }
        }
    }
}
