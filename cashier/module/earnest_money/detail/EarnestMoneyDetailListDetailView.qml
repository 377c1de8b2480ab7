import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.EarnestMoney

// The selected deposit: its base information and one block per history entry in a scrolling
// column, and for a received deposit the refund and transfer buttons fixed below it. Without a
// loaded detail the view is only "no data".
Rectangle {
    id: view
    objectName: "earnestMoneyDetailListDetailView"
    required property EarnestMoneyDetailViewModel viewModel
    color: Theme.white

    EarnestMoneyDetailListDetailViewState {
        id: detail
        viewModel: view.viewModel
    }
    readonly property alias detailState: detail
    readonly property real _pad: ScreenScale.w(14)

    AppText {
        objectName: "earnestMoneyDetailNoDetail"
        anchors.centerIn: parent
        visible: !detail.hasDetail
        text: qsTrId("noData")
        size: AppText.Body
        color: Theme.textHint
    }

    component Line: Item {
        id: line
        property string label: ""
        property string value: ""
        width: parent ? parent.width : 0
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + ScreenScale.w(10)
        AppText {
            id: labelText
            // Anchored, not placed by x, so that a right-to-left layout puts the label first.
            anchors.left: parent.left
            y: ScreenScale.w(5)
            width: Math.min(implicitWidth, line.width * 0.5)
            text: line.label + ":"
            wrapMode: Text.Wrap
            size: AppText.Caption
            color: Theme.textHint
        }
        AppText {
            id: valueText
            objectName: "earnestMoneyDetailValue"
            y: ScreenScale.w(5)
            anchors { left: labelText.right; leftMargin: ScreenScale.w(8); right: parent.right }
            horizontalAlignment: Text.AlignRight
            text: line.value
            wrapMode: Text.WrapAnywhere
            size: AppText.Caption
            color: Theme.textPrimary
        }
    }
    component Block: Column {
        id: block
        property string title: ""
        property var lines: []
        property string namePrefix: ""
        width: parent ? parent.width : 0
        topPadding: ScreenScale.w(10)
        bottomPadding: ScreenScale.w(6)
        AppText {
            visible: block.title !== ""
            anchors { left: parent.left; leftMargin: view._pad }
            text: block.title
            size: AppText.Body
            font.bold: true
            color: Theme.textDark
            bottomPadding: ScreenScale.w(8)
        }
        Rectangle {
            visible: block.title !== ""
            anchors { left: parent.left; leftMargin: view._pad }
            width: block.width - 2 * view._pad
            height: 1
            color: Theme.divider
        }
        Repeater {
            model: block.lines
            Line {
                required property var modelData
                required property int index
                objectName: block.namePrefix + index
                x: view._pad
                width: block.width - 2 * view._pad
                label: modelData.label
                value: modelData.value
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "earnestMoneyDetailScroller"
        visible: detail.hasDetail
        width: view.width
        height: view.height - (actions.visible ? actions.height : 0)
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: content
            width: scroller.width
            Block {
                objectName: "earnestMoneyDetailBaseInfo"
                title: qsTrId("earnest_money_detail_list_detail_base_info_title")
                lines: detail.baseLines
                namePrefix: "earnestMoneyDetailBaseLine_"
            }
            Repeater {
                model: detail.blocks
                Column {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "earnestMoneyDetailHistory_" + index
                    width: content.width
                    Rectangle { width: parent.width; height: ScreenScale.w(6); color: Theme.surfacePage }
                    Block {
                        title: entry.modelData.title
                        lines: entry.modelData.lines
                        namePrefix: "earnestMoneyDetailHistoryLine_" + entry.index + "_"
                    }
                }
            }
        }
    }

    Rectangle {
        id: actions
        objectName: "earnestMoneyDetailActions"
        visible: detail.hasDetail && detail.showActions
        y: view.height - height
        width: view.width
        height: ScreenScale.w(54)
        color: Theme.white
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors { fill: parent; leftMargin: view._pad; rightMargin: view._pad; topMargin: ScreenScale.w(9); bottomMargin: ScreenScale.w(9) }
            spacing: ScreenScale.w(12)
            Rectangle {
                objectName: "earnestMoneyDetailRefund"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                radius: ScreenScale.w(4)
                color: Theme.white
                border.width: 1
                border.color: Theme.borderLight
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("earnest_money_detail_list_detail_refund_title")
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                TapHandler { onTapped: detail.refund() }
            }
            Rectangle {
                objectName: "earnestMoneyDetailTransfer"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                radius: ScreenScale.w(4)
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("earnest_money_detail_list_detail_transfer_title")
                    size: AppText.Body
                    color: Theme.white
                }
                TapHandler { onTapped: detail.transfer() }
            }
        }
    }
}
