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
                        // "#" and the number read as one run.
                        text: (detail.goodsLogic ? detail.goodsLogic.serviceTypeStr : "") + "  "
                              + MessagesController.isolated("#" + detail.shownRaw(detail.order.no))
                        textFormat: Text.PlainText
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
            // spreads its buttons over the width, none narrower than its text.
            Repeater {
                model: detail.barShown ? [detail.goodsLogic.firstRowButtons, detail.goodsLogic.secondRowButtons] : []
                RowLayout {
                    id: buttonRow
                    required property var modelData
                    required property int index
                    objectName: "orderDetailRow_" + index
                    readonly property var kinds: modelData
                    width: barColumn.width
                    visible: kinds.length > 0
                    spacing: detail.gap
                    Repeater {
                        id: buttons
                        model: buttonRow.kinds
                        // One operation; the right one is the filled one.
                        Rectangle {
                            id: button
                            required property string modelData
                            readonly property string kind: modelData
                            objectName: kind === "invoice" ? "orderDetailInvoice" : kind === "left" ? "orderDetailLeft"
                                        : kind === "reverse" ? "orderDetailReverse" : "orderDetailRight"
                            readonly property bool main: kind === "right"
                            readonly property string title: kind === "invoice" ? qsTrId("order_detail_invoice")
                                                            : kind === "left" ? detail.goodsLogic.leftButtonDesc
                                                            : kind === "reverse" ? qsTrId("reverse_btn_title")
                                                            : detail.goodsLogic.rightButtonDesc
                            implicitWidth: Math.max(label.implicitWidth, sub.visible ? sub.implicitWidth : 0) + ScreenScale.w(16)
                            Layout.fillWidth: true
                            Layout.minimumWidth: implicitWidth
                            Layout.preferredWidth: implicitWidth
                            Layout.preferredHeight: ScreenScale.w(48)
                            radius: ScreenScale.w(4)
                            color: main ? Theme.accent : Theme.white
                            border.width: main ? 0 : 1
                            border.color: Theme.borderStrong
                            Column {
                                anchors.centerIn: parent
                                AppText {
                                    id: label
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: button.title
                                    font.pixelSize: ScreenScale.w(button.kind === "reverse" ? 13 : 15)
                                    color: button.main ? Theme.white : Theme.textPrimary
                                }
                                AppText {
                                    id: sub
                                    anchors.horizontalCenter: parent.horizontalCenter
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
                text: qsTrId("reverse_modify_order_tips")
                size: AppText.Caption
                color: Theme.textSecondary
            }
        }
    }
}
