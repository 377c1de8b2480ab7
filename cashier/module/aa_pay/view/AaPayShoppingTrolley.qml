import QtQuick
import Cashier.SellingCore
import Cashier.DineInCheckout
import Cashier.Kit

// The cart of a split order: the bill switcher, the shown bill's lines (greyed under the paid
// stamp once the bill is paid), the notice of goods still on no bill, the bill's totals and the
// add-dishes and print buttons.
Rectangle {
    id: trolley
    objectName: "aaPayShoppingTrolley"
    color: Theme.white

    AaPayShoppingTrolleyState { id: trolleyState }

    BillSwitcher {
        id: switcher
        x: ScreenScale.w(8)
        y: ScreenScale.w(8)
        width: trolley.width - ScreenScale.w(16)
    }
    Rectangle {
        id: topDivider
        y: switcher.y + switcher.height + ScreenScale.w(6)
        width: trolley.width
        height: 1
        color: Theme.divider
    }

    ListView {
        id: goods
        objectName: "aaPayShoppingTrolleyGoodsList"
        y: topDivider.y + 1
        width: trolley.width
        height: summary.y - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: trolleyState.rows
        delegate: Column {
            id: block
            required property var modelData
            required property int index
            width: goods.width
            AaPayShoppingCartItem {
                objectName: "aaCartLine" + block.index
                width: block.width
                goodsName: block.modelData.goodsName
                quantityText: block.modelData.quantityText
                showPriceText: block.modelData.showPriceText
                originalPriceText: block.modelData.originalPriceText
                methodText: block.modelData.methodText
                attachText: block.modelData.attachText
                remark: block.modelData.remark
                isPackage: block.modelData.isPackage
                waitStatus: block.modelData.waitStatus
                gift: block.modelData.gift
                isSelected: block.modelData.isSelected
                inBatchOperation: trolleyState.batch
                paid: block.modelData.paid
                onTapped: trolleyState.rowTapped(block.index)
            }
            Repeater {
                model: block.modelData.subs
                ShoppingCartSubItem {
                    required property var modelData
                    width: block.width
                    goodsName: modelData.goodsName
                    quantityText: modelData.quantityText
                    methodText: modelData.methodText
                    attachText: modelData.attachText
                    waitStatus: modelData.waitStatus
                    isSelected: modelData.isSelected
                    inBatchOperation: trolleyState.batch
                    onTapped: trolleyState.subRowTapped(block.index, modelData.index)
                }
            }
        }
        footer: Item {
            width: goods.width
            height: remarkRow.visible ? remarkRow.implicitHeight : 0
            AppText {
                id: remarkRow
                objectName: "aaCartOrderRemark"
                visible: trolleyState.remarkText !== ""
                x: ScreenScale.w(8)
                width: goods.width - ScreenScale.w(16)
                topPadding: ScreenScale.w(4)
                text: qsTrId("orderRemark") + ":" + trolleyState.remarkText
                wrapMode: Text.Wrap
                size: 10
                color: Theme.textMedium
            }
        }
    }
    AppIcon {
        objectName: "aaCartPaidStamp"
        visible: trolleyState.paid
        anchors.centerIn: goods
        name: "assets/images/trolley_has_paid_icon.png"
        size: 116
    }

    Column {
        id: summary
        anchors { right: parent.right; rightMargin: ScreenScale.w(10) }
        y: buttons.y - height - ScreenScale.w(8)
        spacing: ScreenScale.w(4)
        Row {
            objectName: "aaCartUnassigned"
            visible: trolleyState.unassignedCount > 0
            anchors.right: parent.right
            AppText {
                text: qsTrId("aa_has_num_split").replace("%s", trolleyState.unassignedCount)
                size: 10
                color: Theme.textGrey88
            }
            AppText {
                objectName: "aaCartAssignFirst"
                text: qsTrId("aa_first_dplit")
                size: 10
                font.bold: true
                color: Theme.accent
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(4); onClicked: trolleyState.assignFirstTapped() }
            }
        }
        Row {
            visible: trolleyState.hasBill
            anchors.right: parent.right
            spacing: ScreenScale.w(6)
            AppText {
                anchors.baseline: total.baseline
                text: qsTrId("itemsInTotal").replace("%s", trolleyState.lineCount)
                size: 11
                color: Theme.textSecondary
            }
            AppText {
                id: total
                objectName: "aaCartTotal"
                text: trolleyState.totalText
                size: AppText.Emphasis
                font.bold: true
                color: Theme.accent
            }
            AppText {
                anchors.baseline: total.baseline
                visible: trolleyState.billAmountText !== ""
                text: trolleyState.billAmountText
                size: 11
                font.strikeout: true
                color: Theme.textHint
            }
        }
    }

    Row {
        id: buttons
        x: ScreenScale.w(8)
        y: trolley.height - height - ScreenScale.w(8)
        spacing: ScreenScale.w(8)
        readonly property real _w: (trolley.width - ScreenScale.w(24)) / 2
        Rectangle {
            objectName: "aaCartAddDish"
            width: buttons._w
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.accentTint
            border.color: Theme.accent
            AppText { anchors.centerIn: parent; width: parent.width - ScreenScale.w(8); horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; lineHeight: 0.9; text: qsTrId("addDish"); color: Theme.accent; size: 13 }
            MouseArea { anchors.fill: parent; onClicked: trolleyState.addDishTapped() }
        }
        Rectangle {
            objectName: "aaCartPrint"
            width: buttons._w
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText { anchors.centerIn: parent; width: parent.width - ScreenScale.w(8); horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; lineHeight: 0.9; text: qsTrId("printAdvanceStatement"); color: Theme.white; size: 13 }
            MouseArea { anchors.fill: parent; onClicked: trolleyState.printTapped() }
        }
    }
}
