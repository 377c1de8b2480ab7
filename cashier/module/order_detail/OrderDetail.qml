import QtQuick
import QtQuick.Layouts
import Cashier.Intl
import Cashier.Kit
import Cashier.OrderDetail

// The selected order of the records list, as the detail controller loaded it: the head block with
// its status stamp, the amount, goods, basic and (for takeaway) delivery sections, the operation
// log and, fixed at the bottom, the operations offered for it. Without a selected, loaded order
// it shows the empty state.
Rectangle {
    id: detail
    objectName: "orderDetail"
    required property OrderDetailMainLogic logic
    property OrderDetailGoodsLogic goodsLogic: Controllers.find("OrderDetailGoodsLogic")
    readonly property var order: goodsLogic ? goodsLogic.detailData : ({})
    // A list reload that found no rows clears the selection: the stale order is not shown.
    readonly property bool empty: !goodsLogic || !goodsLogic.hasOrder || !logic || logic.selectedOrderNo === ""
    readonly property bool barShown: !empty && goodsLogic.showBottomBtn
    readonly property var logRows: goodsLogic ? goodsLogic.operationLogRows : []
    readonly property real gap: ScreenScale.w(11)
    color: Theme.white

    // A value beside its label reads as written inside right-to-left text.
    function shownRaw(value) { return value === null || value === undefined || value === "" ? "--" : String(value) }
    function shown(value) { return value === null || value === undefined || value === "" ? "--" : MessagesController.isolated(String(value)) }
    function text(value) { return value === null || value === undefined ? "" : MessagesController.isolated(String(value)) }

    Column {
        objectName: "orderDetailEmpty"
        anchors.centerIn: parent
        visible: detail.empty
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 56
            name: "assets/images/no_data_icon.png"
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("noData")
            size: 15
            color: Theme.textSecondary
        }
    }

    Flickable {
        id: scroller
        objectName: "orderDetailContent"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.visible ? bar.top : parent.bottom }
        visible: !detail.empty
        clip: true
        contentWidth: width
        contentHeight: sections.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            width: scroller.width

            // The head block: the kind of order, "  #" and the pick-up number; the table, the
            // order id and time; the stamp of the status at the right of these lines, under the
            // first one so that a long kind and number stay whole.
            Item {
                width: parent.width
                height: head.height + ScreenScale.w(32)
                Column {
                    id: head
                    x: ScreenScale.w(16)
                    y: ScreenScale.w(16)
                    width: parent.width - ScreenScale.w(32)
                    spacing: ScreenScale.w(10)
                    AppText {
                        id: headTitle
                        objectName: "orderDetailNumber"
                        width: parent.width
                        // "#" and the number read as one run.
                        text: (detail.goodsLogic ? detail.goodsLogic.serviceTypeStr : "") + "  "
                              + MessagesController.isolated("#" + detail.shownRaw(detail.order.no))
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        size: AppText.Title
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                    Repeater {
                        model: [["tableNumberOrPlateNumber", "tableCode"], ["orderNumber", "busiOrderId"], ["orderTime", "orderTime"]]
                        AppText {
                            required property var modelData
                            objectName: "orderDetailHead_" + modelData[1]
                            text: qsTrId(modelData[0]) + ":" + detail.text(detail.order[modelData[1]])
                            textFormat: Text.PlainText
                            size: AppText.Body
                            color: Theme.textSecondary
                        }
                    }
                }
                AppIcon {
                    objectName: "orderDetailStamp"
                    anchors { right: parent.right; rightMargin: ScreenScale.w(16); top: head.top; topMargin: headTitle.height + ScreenScale.w(8) }
                    size: 68
                    name: detail.empty || !detail.logic ? "" : detail.logic.stampPath(detail.order.status === undefined ? null : detail.order.status)
                    visible: name !== ""
                }
            }

            // The sections, each under a grey band; the delivery one only for takeaway orders.
            OrderDetailSection { AmountInfoView { detail: detail.order } }
            OrderDetailSection { ProductInfoView { detail: detail.order } }
            OrderDetailSection {
                BaseInfoView { detail: detail.order }
            }
            OrderDetailSection {
                visible: !!detail.goodsLogic && detail.goodsLogic.isTakeaway
                AddressView { detail: detail.order }
            }

            // The operation log, only when there is one.
            Column {
                objectName: "orderDetailLog"
                visible: !detail.empty && detail.logRows.length > 0
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: ScreenScale.w(6)
                    color: Theme.surfacePage
                }
                Column {
                    x: ScreenScale.w(16)
                    width: parent.width - ScreenScale.w(32)
                    topPadding: ScreenScale.w(12)
                    bottomPadding: ScreenScale.w(16)
                    spacing: ScreenScale.w(10)
                    OrderDetailSectionTitle { text: qsTrId("operationLog") }
                    Repeater {
                        model: detail.logRows
                        Column {
                            required property var modelData
                            required property int index
                            objectName: "orderDetailLogRow_" + index
                            width: parent.width
                            spacing: ScreenScale.w(4)
                            AppText {
                                width: parent.width
                                text: modelData.optTime + "  " + modelData.optUser + "  " + modelData.optDevice
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                size: AppText.Body
                                color: Theme.textPrimary
                            }
                            AppText {
                                width: parent.width
                                text: modelData.optContent
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                size: AppText.Caption
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }

    // The operations on the shown order, fixed under the scrolling sections.
    Rectangle {
        id: bar
        objectName: "orderDetailBottomBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: barColumn.height + ScreenScale.w(24)
        visible: detail.barShown
        color: Theme.white
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.divider
        }
        Column {
            id: barColumn
            x: ScreenScale.w(12)
            y: ScreenScale.w(12)
            width: parent.width - ScreenScale.w(24)
            spacing: ScreenScale.w(10)
            // The first row and, when reverse and invoice are both offered, the second; each
            // spreads its buttons over the width, none narrower than its longest word. A row
            // whose buttons do not fit side by side becomes two, the last button alone taking
            // the whole width of its line.
            Repeater {
                model: detail.barShown ? [detail.goodsLogic.firstRowButtons, detail.goodsLogic.secondRowButtons] : []
                GridLayout {
                    id: buttonRow
                    required property var modelData
                    required property int index
                    objectName: "orderDetailRow_" + index
                    readonly property var kinds: modelData
                    readonly property real needed: {
                        let sum = detail.gap * Math.max(0, buttons.count - 1)
                        for (let i = 0; i < buttons.count; ++i)
                            sum += buttons.itemAt(i) ? buttons.itemAt(i).narrowest : 0
                        return sum
                    }
                    width: barColumn.width
                    visible: kinds.length > 0
                    columns: needed <= width ? Math.max(1, kinds.length) : Math.max(1, Math.ceil(kinds.length / 2))
                    columnSpacing: detail.gap
                    rowSpacing: detail.gap
                    Repeater {
                        id: buttons
                        model: buttonRow.kinds
                        // One operation; the right one is the filled one.
                        Rectangle {
                            id: button
                            required property string modelData
                            required property int index
                            readonly property string kind: modelData
                            readonly property int alone: buttonRow.kinds.length % buttonRow.columns
                            Layout.columnSpan: index === buttonRow.kinds.length - 1 && alone !== 0 ? buttonRow.columns - alone + 1 : 1
                            objectName: kind === "invoice" ? "orderDetailInvoice" : kind === "left" ? "orderDetailLeft"
                                        : kind === "reverse" ? "orderDetailReverse" : "orderDetailRight"
                            readonly property bool main: kind === "right"
                            readonly property string title: kind === "invoice" ? qsTrId("order_detail_invoice")
                                                            : kind === "left" ? detail.goodsLogic.leftButtonDesc
                                                            : kind === "reverse" ? qsTrId("reverse_btn_title")
                                                            : detail.goodsLogic.rightButtonDesc
                            // The buttons share the row; a name longer than its share takes a
                            // second line between its words, and no button is narrower than its
                            // longest word.
                            readonly property real padding: ScreenScale.w(8)
                            implicitWidth: Math.max(label.implicitWidth, sub.visible ? sub.implicitWidth : 0) + 2 * padding
                            Layout.fillWidth: true
                            readonly property real narrowest: Math.max(longestWord.advanceWidth, sub.visible ? longestSubWord.advanceWidth : 0)
                                                              + 2 * padding + 2
                            Layout.minimumWidth: narrowest
                            Layout.preferredWidth: implicitWidth
                            Layout.preferredHeight: Math.max(ScreenScale.w(48), texts.implicitHeight + ScreenScale.w(12))
                            radius: ScreenScale.w(4)
                            color: main ? Theme.accent : Theme.white
                            border.width: main ? 0 : 1
                            border.color: Theme.borderStrong
                            AppTextMetrics {
                                id: longestWord
                                size: button.kind === "reverse" ? 13 : 15
                                text: button.title.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
                            }
                            AppTextMetrics {
                                id: longestSubWord
                                size: 11
                                text: sub.text.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
                            }
                            Column {
                                id: texts
                                anchors.centerIn: parent
                                width: parent.width - 2 * button.padding
                                AppText {
                                    id: label
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    text: button.title
                                    font.pixelSize: ScreenScale.w(button.kind === "reverse" ? 13 : 15)
                                    color: button.main ? Theme.white : Theme.textPrimary
                                }
                                AppText {
                                    id: sub
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    visible: button.kind === "reverse"
                                    text: qsTrId("reverse_modify_order_title")
                                    size: 11
                                    color: Theme.textSecondary
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    if (button.kind === "left")
                                        detail.goodsLogic.tapLeft()
                                    else if (button.kind === "right")
                                        detail.goodsLogic.tapRight(button)
                                    else if (button.kind === "reverse")
                                        detail.goodsLogic.tapReverse()
                                    else
                                        detail.goodsLogic.tapInvoice()
                                }
                            }
                        }
                    }
                }
            }
            AppText {
                objectName: "orderDetailReverseTip"
                width: parent.width
                visible: detail.barShown && detail.goodsLogic.isShowReverseButton
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("reverse_modify_order_tips")
                size: AppText.Caption
                color: Theme.textSecondary
            }
        }
    }
}
