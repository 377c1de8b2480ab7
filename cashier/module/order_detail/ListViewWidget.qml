import QtQuick
import Cashier.Intl
import Cashier.Kit
import Cashier.OrderDetail

// The goods lines of an order, each under a thin divider: its badges and name, its count and
// price (the price before discounts struck through when it differs), its tags, then its set-meal
// items or its options. The list does not scroll by itself: its owner does.
Column {
    id: view
    objectName: "orderDetailGoodsList"
    property var detail: ({})
    // true: the lines show their totals; false: their income.
    property bool showTotalPrice: false
    readonly property var lines: (detail && detail.goodsDetailVOList) || []
    width: parent ? parent.width : 0

    function present(value) { return value !== undefined && value !== null }
    function money(value) { return CurrencySymbol.run(CurrencySymbol.symbol + " " + OrderDetailTexts.minorText(value)) }
    // One chip per tag text, in order.
    function getTagListItem(tags) { return tags || [] }

    component Badge: Rectangle {
        property alias label: badgeText.text
        property real fixedWidth: 0
        width: fixedWidth > 0 ? fixedWidth : badgeText.implicitWidth + ScreenScale.w(8)
        height: ScreenScale.w(18)
        radius: ScreenScale.w(2)
        AppText {
            id: badgeText
            anchors.centerIn: parent
            size: 11
            color: Theme.white
        }
    }

    Repeater {
        model: view.lines
        Column {
            id: entry
            required property var modelData
            required property int index
            readonly property var line: modelData || ({})
            readonly property bool missing: !modelData
            readonly property bool setMeal: OrderDetailTexts.isSetMeal(line.spuType)
            objectName: "orderDetailGoods_" + index
            width: view.width
            topPadding: ScreenScale.w(10)
            bottomPadding: ScreenScale.w(10)
            spacing: ScreenScale.w(4)

            AppText {
                visible: entry.missing
                text: qsTrId("noData")
                size: AppText.Body
                color: Theme.textHint
            }
            // The name part (6 shares) and the number part (4 shares).
            Item {
                visible: !entry.missing
                width: parent.width
                height: Math.max(namePart.implicitHeight, numberPart.implicitHeight)
                Flow {
                    id: namePart
                    width: parent.width * 0.6 - ScreenScale.w(8)
                    spacing: ScreenScale.w(4)
                    Badge {
                        objectName: "orderDetailPackBadge"
                        visible: entry.line.isPackage === Flags.yes
                        label: qsTrId("packIcon")
                        color: Theme.positive
                    }
                    Badge {
                        objectName: "orderDetailGiftBadge"
                        visible: entry.line.isFreeGoods === Flags.yes
                        label: qsTrId("giftIcon")
                        fixedWidth: ScreenScale.w(MessagesController.languageCode === "zh" ? 30 : 40)
                        color: Theme.accentBright
                    }
                    Badge {
                        objectName: "orderDetailRefundBadge"
                        visible: entry.line.isRefund === Flags.yes
                        label: qsTrId("refundIcon")
                        color: Theme.warning
                    }
                    AppText {
                        objectName: "orderDetailGoodsName"
                        width: Math.min(implicitWidth, namePart.width)
                        text: entry.line.languageSpuName || entry.line.spuName || "--"
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                }
                Item {
                    id: numberPart
                    x: parent.width * 0.6
                    width: parent.width * 0.4
                    implicitHeight: Math.max(count.implicitHeight, prices.implicitHeight)
                    AppText {
                        id: count
                        objectName: "orderDetailGoodsCount"
                        text: "*" + (OrderDetailTexts.isWeighed(entry.line.spuType) ? (entry.line.skuWeight ?? "")
                                                                : (view.present(entry.line.skuNum) ? entry.line.skuNum : ""))
                        textFormat: Text.PlainText
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                    Row {
                        id: prices
                        anchors.right: parent.right
                        spacing: ScreenScale.w(6)
                        AppText {
                            objectName: "orderDetailGoodsSalePrice"
                            anchors.baseline: amount.baseline
                            visible: String(entry.line.salePrice) !== String(entry.line.totalPrice)
                            text: view.money(entry.line.salePrice)
                            textFormat: Text.PlainText
                            size: 11
                            font.strikeout: true
                            color: Theme.textHint
                        }
                        AppText {
                            id: amount
                            objectName: "orderDetailGoodsAmount"
                            text: view.money(view.showTotalPrice ? entry.line.totalPrice : entry.line.incomeAmount)
                            textFormat: Text.PlainText
                            size: AppText.Body
                            color: Theme.textPrimary
                        }
                    }
                }
            }
            Flow {
                objectName: "orderDetailTags"
                visible: !entry.missing && view.getTagListItem(entry.line.tagList).length > 0
                width: parent.width
                spacing: ScreenScale.w(4)
                Repeater {
                    model: view.getTagListItem(entry.line.tagList)
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "orderDetailTag_" + index
                        width: tagText.implicitWidth + ScreenScale.w(8)
                        height: ScreenScale.w(18)
                        radius: ScreenScale.w(2)
                        color: Theme.transparent
                        border.width: 1
                        border.color: Theme.accentBright
                        AppText {
                            id: tagText
                            anchors.centerIn: parent
                            text: String(modelData)
                            textFormat: Text.PlainText
                            size: 11
                            color: Theme.accentBright
                        }
                    }
                }
            }
            // The set meal's items, or the line's options, indented.
            Column {
                visible: !entry.missing
                x: ScreenScale.w(18)
                width: parent.width - x
                topPadding: ScreenScale.w(2)
                PackageListView {
                    visible: entry.setMeal
                    line: entry.line
                }
                TextView {
                    objectName: "orderDetailGoodsMethod"
                    visible: !entry.setMeal && entry.line.produceMethod !== ""
                    label: qsTrId("label_colon").arg(qsTrId("methodWork"))
                    value: view.present(entry.line.produceMethod) ? String(entry.line.produceMethod) : "--"
                }
                TextView {
                    objectName: "orderDetailGoodsSupplies"
                    visible: !entry.setMeal && entry.line.addSupplies !== ""
                    label: qsTrId("label_colon").arg(qsTrId("flavouring"))
                    value: view.present(entry.line.addSupplies) ? String(entry.line.addSupplies) : "--"
                }
                TextView {
                    objectName: "orderDetailGoodsRemark"
                    visible: !entry.setMeal && view.present(entry.line.remark)
                    label: qsTrId("label_colon").arg(qsTrId("remark"))
                    value: entry.line.remark === "" ? "--" : String(entry.line.remark ?? "")
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }
    }
}
