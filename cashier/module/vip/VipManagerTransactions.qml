import QtQuick
import Cashier.Kit
import Cashier.Vip

// The transactions tab: the filters (time kind and range, search key and text, transaction kind,
// payment kind, query and reset), the six totals and the table of transactions, twenty a page,
// pulled down to reload and up for more. A row's "vip_details" opens the order's drawer.
Item {
    id: tab
    objectName: "vipManagerTransactions"
    property VipManagerTransactionsLogic logic: Controllers.find("VipManagerTransactionsLogic")
    // function(row): the page opens the drawer of the row's order.
    property var detailsAction: null
    readonly property real _pad: ScreenScale.w(16)

    // A long text takes a second line of its row rather than being cut.
    component Cell: AppText {
        property string value: ""
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        text: value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        size: AppText.Caption
        color: Theme.textPrimary
    }
    component HeadCell: Cell {
        color: Theme.textSecondary
    }
    component ActionButton: Rectangle {
        id: button
        property string label: ""
        property color fill: Theme.accent
        property color ink: Theme.white
        signal tapped()
        width: Math.max(ScreenScale.w(64), buttonText.implicitWidth + ScreenScale.w(24))
        height: ScreenScale.w(34)
        radius: ScreenScale.w(4)
        color: fill
        border.width: fill === Theme.white ? 1 : 0
        border.color: Theme.borderLight
        AppText {
            id: buttonText
            anchors.centerIn: parent
            text: button.label
            size: AppText.Body
            color: button.ink
        }
        TapHandler { onTapped: button.tapped() }
    }
    component BoxFrame: Rectangle {
        height: ScreenScale.w(34)
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: Theme.borderLight
        color: Theme.white
    }

    TextEditingController { id: idleText }
    JRefresherControlHelp { id: idleHelp }

    Rectangle {
        id: filters
        objectName: "vipTransactionFilters"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: filterFlow.implicitHeight + ScreenScale.w(24)
        color: Theme.white
        Flow {
            id: filterFlow
            anchors { left: parent.left; right: parent.right; leftMargin: tab._pad; rightMargin: tab._pad
                      verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(10)
            // The time box: the time kind, a divider and the range.
            BoxFrame {
                width: timeKind.width + rangeRow.implicitWidth + ScreenScale.w(20)
                SelectedMenuDropView {
                    id: timeKind
                    objectName: "vipTransactionTimeKind"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    defaultText: qsTrId("vip_tradingHours")
                    menuItems: tab.logic ? tab.logic.timeTypeNames : []
                    controller: tab.logic ? tab.logic.keyTypeTimeController : null
                    selectedAction: function(i) { if (tab.logic) tab.logic.changequeryTimeType(i === 1 ? 3 : 1) }
                }
                Rectangle {
                    id: timeDivider
                    anchors { left: timeKind.right; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: ScreenScale.w(20)
                    color: Theme.divider
                }
                Row {
                    id: rangeRow
                    objectName: "vipTransactionRange"
                    anchors { left: timeDivider.right; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(4)
                    AppText {
                        objectName: "vipTransactionRangeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.logic ? tab.logic.selectTime : ""
                        size: 13
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/member_dial_code_arrow.png"
                        size: 18
                    }
                    TapHandler { onTapped: if (tab.logic) tab.logic.pickTime() }
                }
            }
            // The search box: the search key, a divider and the text.
            BoxFrame {
                width: keyKind.width + ScreenScale.w(180)
                SelectedMenuDropView {
                    id: keyKind
                    objectName: "vipTransactionKeyKind"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    defaultText: qsTrId("phoneNumber")
                    menuItems: tab.logic ? tab.logic.keyTypeNames : []
                    controller: tab.logic ? tab.logic.keyTypeController : null
                    selectedAction: function(i) { if (tab.logic) tab.logic.changeKeyType(i) }
                }
                Rectangle {
                    id: keyDivider
                    anchors { left: keyKind.right; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: ScreenScale.w(20)
                    color: Theme.divider
                }
                AppTextInput {
                    id: searchField
                    objectName: "vipTransactionSearchInput"
                    anchors { left: keyDivider.right; right: parent.right; leftMargin: ScreenScale.w(8)
                              rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                    clip: true
                    size: 13
                    color: Theme.textPrimary
                    Text {
                        objectName: "vipTransactionSearchHint"
                        anchors.fill: parent
                        visible: searchField.text.length === 0
                        text: tab.logic ? tab.logic.hintText : ""
                        elide: Text.ElideRight
                        font: searchField.font
                        color: Theme.textHint
                    }
                }
                TextControllerLink {
                    field: searchField
                    controller: tab.logic ? tab.logic.searchController : idleText
                }
            }
            SelectedMenu {
                objectName: "vipTransactionKind"
                fieldHeight: ScreenScale.w(34)
                fontSize: ScreenScale.w(13)
                initialText: qsTrId("vip_all_transaction_types")
                menuItems: tab.logic ? tab.logic.transactionTypeNames : []
                controller: tab.logic ? tab.logic.typeMenuController : null
                indexAction: function(i) { if (tab.logic) tab.logic.changeTransactionsType(i) }
            }
            SelectedMenu {
                objectName: "vipTransactionPayment"
                fieldHeight: ScreenScale.w(34)
                fontSize: ScreenScale.w(13)
                initialText: qsTrId("vip_all_payment_types")
                menuItems: tab.logic ? tab.logic.paymentNames : []
                controller: tab.logic ? tab.logic.paymentMenuController : null
                indexAction: function(i) { if (tab.logic) tab.logic.changePaymentType(i) }
            }
            ActionButton {
                objectName: "vipTransactionQuery"
                label: qsTrId("query")
                onTapped: if (tab.logic) tab.logic.query()
            }
            ActionButton {
                objectName: "vipTransactionReset"
                label: qsTrId("reset")
                fill: Theme.white
                ink: Theme.textPrimary
                onTapped: if (tab.logic) tab.logic.resetCondition()
            }
        }
    }

    Rectangle {
        id: totals
        objectName: "vipTransactionTotals"
        anchors { left: parent.left; right: parent.right; top: filters.bottom; leftMargin: tab._pad
                  rightMargin: tab._pad; topMargin: ScreenScale.w(12) }
        height: totalsFlow.implicitHeight + ScreenScale.w(16)
        radius: ScreenScale.w(4)
        color: Theme.accentTint
        AppIcon {
            id: tip
            anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
            name: "assets/images/tishi_icon.png"
            size: 16
            tint: Theme.accent
        }
        Flow {
            id: totalsFlow
            anchors { left: tip.right; right: parent.right; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(12)
                      verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(28)
            Repeater {
                model: tab.logic ? tab.logic.totals : []
                delegate: AppText {
                    required property int index
                    required property var modelData
                    objectName: "vipTransactionTotal_" + index
                    text: qsTrId("label_value").arg(qsTrId(modelData.key)).arg(modelData.value)
                    size: AppText.Body
                    color: Theme.textPrimary
                }
            }
        }
    }

    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: totals.bottom; bottom: parent.bottom
                  margins: tab._pad }
        color: Theme.white
        radius: ScreenScale.w(4)
        clip: true
        Rectangle {
            id: head
            objectName: "vipTransactionHead"
            width: parent.width
            height: ScreenScale.w(44)
            color: Theme.accentTint
            MemberTransactionsFlexRowWidget {
                anchors.fill: parent
                cellViews: [h0, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10]
                Component { id: h0; HeadCell { value: qsTrId("orderNumber") } }
                Component { id: h1; HeadCell { value: qsTrId("vip_phoneNumber") } }
                Component { id: h2; HeadCell { value: qsTrId("vip_name") } }
                Component { id: h3; HeadCell { value: qsTrId("vip_transactionType") } }
                Component { id: h4; HeadCell { value: qsTrId("vip_paymentMethod") } }
                Component { id: h5; HeadCell { value: qsTrId("vip_transactionAmount") } }
                Component { id: h6; HeadCell { value: qsTrId("vip_actualRechargeAmount") } }
                Component { id: h7; HeadCell { value: qsTrId("vip_giftAmount") } }
                Component { id: h8; HeadCell { value: qsTrId("vip_tradingStore") } }
                Component { id: h9; HeadCell { value: qsTrId("vip_tradingHours") } }
                Component { id: h10; HeadCell { value: qsTrId("operate") } }
            }
        }
        JRefresher {
            objectName: "vipTransactionRefresher"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            controller: tab.logic ? tab.logic.controlHelp : idleHelp
            onRefreshRequested: if (tab.logic) tab.logic.fetchApi(true)
            onLoadRequested: if (tab.logic) tab.logic.fetchApi(false)
            ListView {
                id: list
                objectName: "vipTransactionRows"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                model: tab.logic ? tab.logic.rows : []
                delegate: Rectangle {
                    id: trade
                    required property int index
                    required property var modelData
                    readonly property color amountInk: modelData.negative ? Theme.warning : Theme.textPrimary
                    objectName: "vipTransactionRow_" + index
                    width: list.width
                    height: ScreenScale.w(52)
                    color: index % 2 === 0 ? Theme.surfacePage : Theme.white
                    MemberTransactionsFlexRowWidget {
                        anchors.fill: parent
                        cellViews: [c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10]
                        Component { id: c0; Cell { objectName: "vipTransactionCell_" + trade.index + "_0"; value: trade.modelData.orderId } }
                        Component { id: c1; Cell { objectName: "vipTransactionCell_" + trade.index + "_1"; value: trade.modelData.phone } }
                        Component { id: c2; Cell { objectName: "vipTransactionCell_" + trade.index + "_2"; value: trade.modelData.name } }
                        Component { id: c3; Cell { objectName: "vipTransactionCell_" + trade.index + "_3"; value: trade.modelData.type } }
                        Component { id: c4; Cell { objectName: "vipTransactionCell_" + trade.index + "_4"; value: trade.modelData.payment } }
                        Component { id: c5; Cell { objectName: "vipTransactionCell_" + trade.index + "_5"; value: trade.modelData.sum; color: trade.amountInk } }
                        Component { id: c6; Cell { objectName: "vipTransactionCell_" + trade.index + "_6"; value: trade.modelData.actual; color: trade.amountInk } }
                        Component { id: c7; Cell { objectName: "vipTransactionCell_" + trade.index + "_7"; value: trade.modelData.present; color: trade.amountInk } }
                        Component { id: c8; Cell { objectName: "vipTransactionCell_" + trade.index + "_8"; value: trade.modelData.shop } }
                        Component { id: c9; Cell { objectName: "vipTransactionCell_" + trade.index + "_9"; value: trade.modelData.time } }
                        Component {
                            id: c10
                            Item {
                                AppText {
                                    objectName: "vipTransactionDetails_" + trade.index
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTrId("vip_details")
                                    size: AppText.Caption
                                    font.underline: true
                                    color: Theme.accent
                                    TapHandler {
                                        onTapped: if (typeof tab.detailsAction === "function") tab.detailsAction(trade.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
