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
                anchors.left: parent.left
                anchors.leftMargin: 12 * panel.s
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
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clear")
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
        // A calculation out for more than a moment, or one that failed: the total below is not
        // the calculated one, and paying waits for one that is.
        Rectangle {
            objectName: "trolleyCalculating"
            visible: (panel.counter ? panel.counter.calculating : false)
            anchors.left: parent.left
            anchors.leftMargin: 8 * panel.s
            width: parent.width - 16 * panel.s
            height: visible ? 32 * panel.s : 0
            radius: 4 * panel.s
            color: Theme.selectedFillSoft
            AppText {
                anchors.centerIn: parent
                text: qsTrId("cartCalculating")
                font.pixelSize: 13 * panel.s
                color: Theme.accent
            }
        }
        Rectangle {
            objectName: "trolleyCalculationFailed"
            visible: (panel.counter ? panel.counter.calculationFailed : false)
            anchors.left: parent.left
            anchors.leftMargin: 8 * panel.s
            width: parent.width - 16 * panel.s
            height: visible ? failedTexts.implicitHeight + 12 * panel.s : 0
            radius: 4 * panel.s
            color: Theme.negativeTint
            // The error's text is the server's or the network's own and may be long: it is a
            // paragraph of its own under the title and the retry button.
            Column {
                id: failedTexts
                anchors.left: parent.left
                anchors.leftMargin: 8 * panel.s
                y: 6 * panel.s
                width: parent.width - 16 * panel.s
                spacing: 4 * panel.s
                // The title takes what the retry button leaves and wraps there: a long one makes
                // the row taller, never runs under the button.
                Item {
                    width: parent.width
                    height: Math.max(retryButton.height, failedTitle.implicitHeight)
                    AppText {
                        id: failedTitle
                        objectName: "trolleyCalculationFailedTitle"
                        anchors.left: parent.left
                        anchors.right: retryButton.left
                        anchors.rightMargin: 8 * panel.s
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        text: qsTrId("cartTotalNotCalculated")
                        font.pixelSize: 13 * panel.s
                        font.bold: true
                        color: Theme.negativeSoft
                    }
                    Rectangle {
                        id: retryButton
                        objectName: "trolleyCalculationRetry"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: retryLabel.implicitWidth + 16 * panel.s
                        height: 24 * panel.s
                        radius: 4 * panel.s
                        color: Theme.negativeSoft
                        AppText {
                            id: retryLabel
                            anchors.centerIn: parent
                            text: qsTrId("cartRetryCalculation")
                            font.pixelSize: 12 * panel.s
                            color: Theme.white
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: panel.counter.retryCalculation()
                        }
                    }
                }
                AppText {
                    objectName: "trolleyCalculationFailedReason"
                    visible: text !== ""
                    width: parent.width
                    text: (panel.counter ? panel.counter.calculationFailureReason : "")
                    wrapMode: Text.Wrap
                    font.pixelSize: 11 * panel.s
                    color: Theme.negativeSoft
                }
            }
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 12 * panel.s
            Row {
                anchors.right: parent.right
                spacing: 6 * panel.s
                AppText {
                    objectName: "trolleyItemCount"
                    anchors.baseline: amount.baseline
                    text: panel.counter ? panel.counter.countText : ""
                    font.pixelSize: 11 * panel.s
                    color: Theme.textHint
                }
                AppText {
                    id: amount
                    objectName: "cartAmount"
                    text: panel.counter ? panel.counter.payAmountText : ""
                    font.pixelSize: 18 * panel.s
                    font.bold: true
                    // Greyed: the last calculated total, not the cart's.
                    color: panel.counter && panel.counter.calculationFailed ? Theme.textHint : Theme.negative
                }
                AppText {
                    objectName: "cartOrderAmount"
                    visible: text !== ""
                    anchors.baseline: amount.baseline
                    text: panel.counter ? panel.counter.orderAmountText : ""
                    font.pixelSize: 11 * panel.s
                    font.strikeout: true
                    color: Theme.textHint
                }
            }
            AppText {
                objectName: "cartIncludeTax"
                visible: text !== ""
                anchors.right: parent.right
                text: panel.counter ? panel.counter.includeTaxLine : ""
                font.pixelSize: 11 * panel.s
                color: Theme.textHint
            }
        }
        // Rebuilt only when the number of lines changes.
        Loader {
            id: quickPayHost
            anchors.left: parent.left
            anchors.leftMargin: 8 * panel.s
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
                // Nothing is paid from a total that is being calculated or could not be: the notes above say why.
                enabled: panel.counter ? panel.counter.lineCount > 0 && !panel.counter.calculating && !panel.counter.calculationFailed : false
            }
        }
    }
}
