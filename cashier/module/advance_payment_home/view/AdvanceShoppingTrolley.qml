import QtQuick
import Cashier.Kit
import Cashier.PayFirst

// The cart panel of the counter's ordering view: the order's title row, the cart's lines, the pack
// switch and the clear button, the totals as last priced by the server and the quick-pay strip.
Item {
    id: panel
    objectName: "advanceShoppingTrolley"
    property AdvanceCounterState counter: null
    readonly property real s: ScreenScale.w(1)

    AccountsOrderListTitle {
        id: title
        width: parent.width
        counter: panel.counter
    }
    Rectangle { id: divider; y: title.height; width: parent.width; height: 1; color: Theme.divider }

    AdvanceShoppingTrolleyGoodsList {
        objectName: "cartList"
        y: divider.y + 1
        width: parent.width
        height: bottom.y - y
        counter: panel.counter
    }

    Column {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 6 * panel.s
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            width: parent.width
            height: 28 * panel.s
            CustomCheckBox {
                objectName: "trolleyPack"
                x: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("pack")
                labelBold: false
                boxSize: 16 * panel.s
                initialValue: panel.counter ? panel.counter.wholePack : false
                onChanged: (value) => panel.counter.setWholePack(value)
            }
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
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clear")
                        font.family: Theme.fontFamily
                        font.pixelSize: 13 * panel.s
                        color: Theme.textCaption
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * panel.s
                    onClicked: panel.counter.clearTapped()
                }
            }
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 12 * panel.s
            Row {
                anchors.right: parent.right
                spacing: 6 * panel.s
                Text {
                    objectName: "trolleyItemCount"
                    anchors.baseline: amount.baseline
                    text: panel.counter ? panel.counter.countText : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 11 * panel.s
                    color: Theme.textHint
                }
                Text {
                    id: amount
                    objectName: "cartAmount"
                    text: panel.counter ? panel.counter.payAmountText : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 18 * panel.s
                    font.bold: true
                    color: Theme.dangerRed
                }
                Text {
                    objectName: "cartOrderAmount"
                    visible: text !== ""
                    anchors.baseline: amount.baseline
                    text: panel.counter ? panel.counter.orderAmountText : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 11 * panel.s
                    font.strikeout: true
                    color: Theme.textHint
                }
            }
            Text {
                objectName: "cartIncludeTax"
                visible: text !== ""
                anchors.right: parent.right
                text: panel.counter ? panel.counter.includeTaxLine : ""
                font.family: Theme.fontFamily
                font.pixelSize: 11 * panel.s
                color: Theme.textHint
            }
        }
        // Rebuilt only when the number of lines changes.
        Loader {
            id: quickPayHost
            x: 8 * panel.s
            width: parent.width - 16 * panel.s
            height: item ? item.implicitHeight : 0
            property int lines: -1
            sourceComponent: quickPayComponent
            Connections {
                target: panel.counter
                function onLineCountChanged() {
                    quickPayHost.active = false
                    quickPayHost.active = true
                }
            }
        }
        Item { width: 1; height: 2 * panel.s }
    }

    Component {
        id: quickPayComponent
        CustomQuickPayView {
            width: quickPayHost.width
            quickPay: CustomQuickPayState {
                followsQuickPaymentList: true
                showTips: false
                panelWidth: quickPayHost.width / ScreenScale.w(1)
                enabled: panel.counter ? panel.counter.lineCount > 0 : false
            }
        }
    }
}
