import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The cart column of the dine-in checkout: the table and its guests, the batch bar, the bill's
// goods lines with their set-meal items, the goods totals and the two buttons (add dishes, print
// the pre-settlement statement). Everything it shows comes from the checkout cart.
Rectangle {
    id: panel
    objectName: "afterAccountShoppingTrolley"
    property AfterAccountShoppingTrolleyLogic cart: Controllers.find("AfterAccountShoppingTrolleyLogic")
    readonly property real s: ScreenScale.w(1)
    color: Theme.white

    Column {
        id: top
        width: parent.width
        Item {
            objectName: "checkoutCartHeader"
            width: parent.width
            height: 40 * panel.s
            // The table takes what the guests leave of the row (a long English label with the
            // table's name still fits); only a name longer than that is cut.
            AppText {
                objectName: "checkoutTableNumber"
                // Between the leading edge and the guests by anchors, which a mirrored row flips.
                anchors.left: parent.left
                anchors.leftMargin: 12 * panel.s
                anchors.right: guests.left
                anchors.rightMargin: 8 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: qsTrId("tableNumber") + ":" + (panel.cart ? panel.cart.tableCode : "")
                font.pixelSize: 15 * panel.s
                font.bold: true
                color: Theme.textDark
            }
            Row {
                id: guests
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * panel.s
                AppText {
                    objectName: "checkoutPeopleNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("peopleNumber") + ":" + (panel.cart ? panel.cart.peopleNowNum : "")
                    font.pixelSize: 13 * panel.s
                    color: Theme.textDark
                }
                AppIcon {
                    objectName: "checkoutPeopleEdit"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/plate_number_edit_icon.png"
                    size: 16
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6 * panel.s
                        onClicked: panel.cart.changePeopleNumTapped()
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            objectName: "checkoutBatchBar"
            visible: panel.cart ? panel.cart.inBatchOperation : false
            width: parent.width
            height: visible ? 34 * panel.s : 0
            // Rebuilt on every change of the controller's value, so it always shows that value.
            Repeater {
                model: panel.cart ? [panel.cart.inBatchOperationAllSelect] : []
                CustomCheckBox {
                    required property var modelData
                    objectName: "checkoutAllSelect"
                    x: 12 * panel.s
                    anchors.verticalCenter: parent.verticalCenter
                    initialValue: modelData
                    label: qsTrId("dinner_quan_xuan")
                    labelBold: false
                    onChanged: function(value) { panel.cart.setInBatchOperationAllSelect(value) }
                }
            }
            AppText {
                objectName: "checkoutBatchCount"
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("dinner_select_copies").replace("%s", panel.cart ? panel.cart.selectNum : 0)
                font.pixelSize: 13 * panel.s
                color: Theme.accent
            }
        }
    }

    AfterAccountShoppingTrolleyGoodsList {
        objectName: "checkoutCartList"
        y: top.height
        width: parent.width
        height: bottom.y - y
        cart: panel.cart
    }

    Column {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            width: parent.width
            height: 44 * panel.s
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * panel.s
                AppText {
                    objectName: "checkoutItemCount"
                    anchors.baseline: total.baseline
                    text: qsTrId("itemsInTotal").replace("%s", panel.cart ? panel.cart.goodsCount : 0)
                    font.pixelSize: 11 * panel.s
                    color: Theme.textHint
                }
                AppText {
                    id: total
                    objectName: "checkoutTotalGoodsAmount"
                    text: panel.cart ? panel.cart.totalGoodsAmountText : ""
                    font.pixelSize: 17 * panel.s
                    font.bold: true
                    color: Theme.negative
                }
                // Keeps its place when the two amounts are equal, invisible.
                AppText {
                    objectName: "checkoutGoodsAmount"
                    anchors.baseline: total.baseline
                    opacity: panel.cart && panel.cart.showGoodsAmount ? 1 : 0
                    text: panel.cart ? panel.cart.goodsAmountText : ""
                    font.pixelSize: 11 * panel.s
                    font.strikeout: true
                    color: Theme.textHint
                }
            }
        }
        Row {
            width: parent.width
            height: 48 * panel.s
            Rectangle {
                objectName: "checkoutAddDish"
                width: parent.width / 2
                height: parent.height
                color: Theme.accentTint
                border.color: Theme.accent
                // A caption too long for one line takes a second one (the button has room for two).
                AppText {
                    anchors.centerIn: parent
                    width: parent.width - 8 * panel.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 0.9
                    text: qsTrId("addDish")
                    font.pixelSize: 15 * panel.s
                    color: Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.cart.addDishTapped()
                }
            }
            Rectangle {
                objectName: "checkoutPrintStatement"
                width: parent.width / 2
                height: parent.height
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    width: parent.width - 8 * panel.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 0.9
                    text: qsTrId("printAdvanceStatement")
                    font.pixelSize: 15 * panel.s
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.cart.printAdvanceStatementTapped()
                }
            }
        }
    }
}
