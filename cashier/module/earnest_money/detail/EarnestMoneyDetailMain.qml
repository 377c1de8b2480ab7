import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The deposit records tab: the filter bar, a thin rule, and below it the deposit list beside the
// selected deposit's detail (760 : 305). A tap that no control takes puts the keyboard away.
Rectangle {
    id: tab
    objectName: "earnestMoneyDetailMain"
    color: Theme.white

    EarnestMoneyDetailMainState { id: records }
    readonly property alias recordsState: records
    // The deposits page opened the tab: the first page again.
    function refresh() { records.refresh() }

    MouseArea {
        objectName: "earnestMoneyDetailBackdrop"
        anchors.fill: parent
        onClicked: {
            tab.forceActiveFocus()
            records.closeKeyBoard()
        }
    }

    EarnestMoneyDetailTopView {
        id: bar
        width: tab.width
        viewModel: records.viewModel
    }
    Rectangle {
        id: rule
        y: bar.height
        width: tab.width
        height: 1
        color: Theme.divider
    }
    Item {
        id: body
        y: rule.y + rule.height
        width: tab.width
        height: tab.height - y
        readonly property real _share: (width - 1) / (760 + 305)
        EarnestMoneyDetailListView {
            id: list
            width: Math.round(body._share * 760)
            height: body.height
            viewModel: records.viewModel
        }
        Rectangle {
            x: list.width
            width: 1
            height: body.height
            color: Theme.divider
        }
        EarnestMoneyDetailListDetailView {
            x: list.width + 1
            width: body.width - x
            height: body.height
            viewModel: records.viewModel
        }
    }
}
