import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The cart column of the ordering page: the table number, the batch bar, the new lines with the
// goods already ordered below them, the clear button, the two print switches, the total and the
// two order buttons.
Rectangle {
    id: panel
    objectName: "afterShoppingTrolley"
    property AfterShoppingTrolleyLogic cart: Controllers.find("AfterShoppingTrolleyLogic")
    readonly property real s: ScreenScale.w(1)
    color: Theme.white

    Component.onCompleted: if (cart) Qt.callLater(cart.onReady)

    Column {
        id: top
        width: parent.width
        Item {
            width: parent.width
            height: 40 * panel.s
            AppText {
                objectName: "trolleyTableNumber"
                anchors.left: parent.left
                anchors.leftMargin: 12 * panel.s
                width: parent.width - 24 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: qsTrId("tableNumber") + ": " + (panel.cart ? panel.cart.tableCode : "")
                font.pixelSize: 15 * panel.s
                font.bold: true
                color: Theme.textDark
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            objectName: "trolleyBatchBar"
            visible: panel.cart ? panel.cart.inBatchOperation : false
            width: parent.width
            height: visible ? 34 * panel.s : 0
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * panel.s
                AppIcon {
                    objectName: "trolleyAllSelect"
                    anchors.verticalCenter: parent.verticalCenter
                    name: panel.cart && panel.cart.inBatchOperationAllSelect ? "assets/images/check_icon.png"
                                                                          : "assets/images/uncheck_icon.png"
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6 * panel.s
                        onClicked: panel.cart.setInBatchOperationAllSelect(!panel.cart.inBatchOperationAllSelect)
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("dinner_quan_xuan")
                    font.pixelSize: 13 * panel.s
                    color: Theme.textDark
                }
            }
            AppText {
                objectName: "trolleyBatchCount"
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("dinner_select_copies").replace("%s", panel.cart ? panel.cart.selectNum : 0)
                font.pixelSize: 13 * panel.s
                color: Theme.accent
            }
        }
    }

    AfterShoppingTrolleyGoodsList {
        objectName: "cartList"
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
            height: 30 * panel.s
            Item {
                objectName: "trolleyClear"
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                width: clearRow.implicitWidth
                height: clearRow.implicitHeight
                Row {
                    id: clearRow
                    spacing: 4 * panel.s
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/shopping_cart_empty_icon.png"
                        size: 16
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clear")
                        font.pixelSize: 13 * panel.s
                        color: Theme.textCaption
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { const c = Controllers.find("AfterShoppingTrolleyLogic"); if (c) c.clearAllGoodsTapped() }
                }
            }
        }
        Item {
            width: parent.width
            height: 52 * panel.s
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * panel.s
                visible: panel.cart ? !panel.cart.isPelkan : true
                Repeater {
                    model: [{ name: "trolleyPrintMake", key: "print_make", production: true },
                            { name: "trolleyPrintCustomer", key: "print_customer", production: false }]
                    delegate: Item {
                        required property var modelData
                        readonly property bool on: panel.cart ? (modelData.production ? panel.cart.printProductionOrder
                                                                                      : panel.cart.printGuestOrder) : true
                        objectName: modelData.name
                        // Wide enough for the caption's longest word; a second word takes a second line.
                        width: Math.max(52 * panel.s, Math.max(...caption.text.split(" ").map(w => captionMetrics.advanceWidth(w))) + 2 * panel.s)
                        height: 46 * panel.s
                        FontMetrics { id: captionMetrics; font: caption.font }
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: parent.on ? "assets/images/preferential_check_pic.png"
                                            : "assets/images/preferential_uncheck_icon.png"
                            size: 20
                        }
                        AppText {
                            id: caption
                            anchors.bottom: parent.bottom
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            lineHeight: 0.9
                            text: qsTrId(modelData.key)
                            font.pixelSize: 10 * panel.s
                            color: parent.on ? Theme.accent : Theme.textHint
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: modelData.production ? panel.cart.changePrintProductionOrder()
                                                            : panel.cart.changePrintGuestOrder()
                        }
                    }
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "cartAmount"
                    anchors.right: parent.right
                    text: panel.cart ? panel.cart.cartAmountText : ""
                    font.pixelSize: 16 * panel.s
                    font.bold: true
                    color: Theme.negative
                }
                AppText {
                    objectName: "trolleyItemCount"
                    anchors.right: parent.right
                    text: qsTrId("itemsInTotal").replace("%s", panel.cart ? panel.cart.goodsCount : 0)
                    font.pixelSize: 11 * panel.s
                    color: Theme.textHint
                }
            }
        }
        Row {
            width: parent.width
            height: 48 * panel.s
            Rectangle {
                objectName: "trolleyPayButton"
                readonly property bool enabledNow: panel.cart ? panel.cart.canPay : false
                width: parent.width / 2
                height: parent.height
                color: enabledNow ? Theme.accentTint : Theme.borderGrey
                border.color: enabledNow ? Theme.accent : Theme.borderGrey
                AppText {
                    objectName: "trolleyPayButtonText"
                    anchors.centerIn: parent
                    // A caption too long for one line takes a second one (the button has room).
                    width: parent.width - 8 * panel.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 0.9
                    text: qsTrId(panel.cart && panel.cart.payGoesToCheckout ? "goToPay" : "orderAndPay")
                    font.pixelSize: 15 * panel.s
                    color: parent.enabledNow ? Theme.accent : Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.enabledNow
                    onClicked: panel.cart.goodsCount > 0 ? panel.cart.takeOrderAndPay() : panel.cart.toPayPage()
                }
            }
            Rectangle {
                objectName: "trolleyPlaceOrder"
                readonly property bool enabledNow: panel.cart ? panel.cart.canPlaceOrder : false
                width: parent.width / 2
                height: parent.height
                color: enabledNow ? Theme.accent : Theme.borderGrey
                AppText {
                    anchors.centerIn: parent
                    width: parent.width - 8 * panel.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 0.9
                    text: qsTrId("placeOrder")
                    font.pixelSize: 15 * panel.s
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.enabledNow
                    onClicked: panel.cart.takeOrder()
                }
            }
        }
    }
}
