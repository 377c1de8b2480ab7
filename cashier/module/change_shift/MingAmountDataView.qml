import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The shift's four money figures side by side, with the tag that explains the handover.
Rectangle {
    id: card
    objectName: "mingAmountDataView"
    property ChangeShiftMingDetailLogic logic: null
    property var amounts: ["", "", "", ""]
    property bool failed: false
    function refresh() {
        if (!logic)
            return
        amounts = logic.amountTexts()
        failed = logic.failed("collectionStatistics")
    }
    Component.onCompleted: refresh()
    Connections {
        target: card.logic
        function onUpdated(id) { if (id === "collectionStatistics") card.refresh() }
    }
    // The tag has a strip of its own above the figures.
    height: row.y + row.height
    radius: ScreenScale.w(8)
    color: Theme.white
    readonly property var _items: [
        {icon: "assets/images/bencishoukuan_icon.png", label: "change_shifts_amounts"},
        {icon: "assets/images/xianjinshoukuan_icon.png", label: "cash_amount"},
        {icon: "assets/images/beiyongjin_icon.png", label: "reserve_funds"},
        {icon: "assets/images/shangjiaoxianjin_icon.png", label: "change_shifts_cash"}
    ]
    Row {
        id: row
        y: ScreenScale.w(24)
        width: parent.width
        Repeater {
            model: 4
            delegate: Item {
                required property int index
                width: row.width / 4
                height: figure.implicitHeight
                DataItemView {
                    id: figure
                    objectName: "mingAmount_" + parent.index
                    anchors.fill: parent
                    icon: card._items[parent.index].icon
                    label: qsTrId(card._items[parent.index].label)
                    value: card.amounts[parent.index]
                }
                Rectangle {
                    visible: parent.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: parent.height * 0.5
                    color: Theme.divider
                }
            }
        }
    }
    ShiftRetryLink {
        visible: card.failed
        anchors { left: parent.left; top: parent.top; leftMargin: ScreenScale.w(16); topMargin: ScreenScale.w(8) }
        logic: card.logic
        queryId: "collectionStatistics"
    }
    Row {
        objectName: "changeShiftDescTag"
        anchors { right: parent.right; top: parent.top; rightMargin: ScreenScale.w(16); topMargin: ScreenScale.w(10) }
        spacing: ScreenScale.w(4)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/tishi_icon.png"
            size: 14
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("change_shift_desc")
            size: 13
            color: Theme.textHint
        }
        TapHandler { onTapped: if (card.logic) card.logic.showChangeShiftDesc() }
    }
}
