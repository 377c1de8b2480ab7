import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The order-mode cart of the fast-food screen: the header, the lines, the activity strip, the
// whole-pack switch and the clear button, the totals as last priced by the server, and the
// quick-pay bar. It holds nothing of the cart; every action is an operation of the cart state.
Item {
    id: pane
    objectName: "quickMealShopTrolleyMain"

    readonly property alias trolley: rules
    readonly property real s: ScreenScale.w(1)

    QuickMealShopTrolleyState { id: rules }

    Rectangle { anchors.fill: parent; color: Theme.white }

    QuickMealShopTrolleyTop {
        id: top
        width: parent.width
        trolley: rules
    }
    Rectangle { id: divider; y: top.height; width: parent.width; height: 1; color: Theme.divider }

    QuickMealShopTrolleyGoodsList {
        objectName: "quickMealCartList"
        y: divider.y + 1
        width: parent.width
        height: bottom.y - y
        trolley: rules
    }

    Column {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 6 * pane.s

        Rectangle {
            objectName: "quickMealActivityStrip"
            visible: rules.showActivity
            anchors.left: parent.left
            anchors.leftMargin: 8 * pane.s
            width: parent.width - 16 * pane.s
            height: visible ? 32 * pane.s : 0
            radius: 4 * pane.s
            color: Theme.selectedFillSoft
            AppText {
                anchors.left: parent.left
                anchors.leftMargin: 8 * pane.s
                anchors.right: activityButton.left
                anchors.rightMargin: 6 * pane.s
                anchors.verticalCenter: parent.verticalCenter
                text: rules.activityName
                elide: Text.ElideRight
                font.pixelSize: 12 * pane.s
                color: Theme.accent
            }
            Rectangle {
                id: activityButton
                objectName: "quickMealActivityButton"
                anchors.right: parent.right
                anchors.rightMargin: 6 * pane.s
                anchors.verticalCenter: parent.verticalCenter
                width: activityLabel.implicitWidth + 16 * pane.s
                height: 22 * pane.s
                radius: 4 * pane.s
                color: Theme.accent
                AppText {
                    id: activityLabel
                    anchors.centerIn: parent
                    text: rules.activityButtonText
                    font.pixelSize: 11 * pane.s
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: rules.activityTapped()
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            width: parent.width
            height: 28 * pane.s
            CustomCheckBox {
                id: packBox
                objectName: "quickMealWholePack"
                anchors.left: parent.left
                anchors.leftMargin: 12 * pane.s
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("pack")
                labelBold: false
                boxSize: 16 * pane.s
                initialValue: rules.wholePack
                onChanged: (value) => rules.setWholePack(value)
                // Packing single lines can turn whole-pack on or off too.
                Connections {
                    target: rules
                    function onChanged() { packBox.checked = rules.wholePack }
                }
            }
            Item {
                objectName: "quickMealClear"
                anchors.right: parent.right
                anchors.rightMargin: 12 * pane.s
                anchors.verticalCenter: parent.verticalCenter
                width: clearRow.implicitWidth
                height: clearRow.implicitHeight
                Row {
                    id: clearRow
                    spacing: 4 * pane.s
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/shopping_cart_empty_icon.png"
                        size: 16
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("clear")
                        font.pixelSize: 13 * pane.s
                        color: Theme.textCaption
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * pane.s
                    onClicked: rules.clearTapped()
                }
            }
        }
        // A calculation out for more than a moment, or one that failed: the total below is not
        // the calculated one, and paying waits for one that is.
        Rectangle {
            objectName: "quickMealCalculating"
            visible: rules.calculating
            anchors.left: parent.left
            anchors.leftMargin: 8 * pane.s
            width: parent.width - 16 * pane.s
            height: visible ? 32 * pane.s : 0
            radius: 4 * pane.s
            color: Theme.selectedFillSoft
            AppText {
                anchors.centerIn: parent
                text: qsTrId("cartCalculating")
                font.pixelSize: 13 * pane.s
                color: Theme.accent
            }
        }
        Rectangle {
            objectName: "quickMealCalculationFailed"
            visible: rules.calculationFailed
            anchors.left: parent.left
            anchors.leftMargin: 8 * pane.s
            width: parent.width - 16 * pane.s
            height: visible ? failedTexts.implicitHeight + 12 * pane.s : 0
            radius: 4 * pane.s
            color: Theme.negativeTint
            // The error's text is the server's or the network's own and may be long: it is a
            // paragraph of its own under the title and the retry button.
            Column {
                id: failedTexts
                anchors.left: parent.left
                anchors.leftMargin: 8 * pane.s
                y: 6 * pane.s
                width: parent.width - 16 * pane.s
                spacing: 4 * pane.s
                // The title takes what the retry button leaves and wraps there: a long one makes
                // the row taller, never runs under the button.
                Item {
                    width: parent.width
                    height: Math.max(retryButton.height, failedTitle.implicitHeight)
                    AppText {
                        id: failedTitle
                        objectName: "quickMealCalculationFailedTitle"
                        anchors.left: parent.left
                        anchors.right: retryButton.left
                        anchors.rightMargin: 8 * pane.s
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        text: qsTrId("cartTotalNotCalculated")
                        font.pixelSize: 13 * pane.s
                        font.bold: true
                        color: Theme.negativeSoft
                    }
                    Rectangle {
                        id: retryButton
                        objectName: "quickMealCalculationRetry"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: retryLabel.implicitWidth + 16 * pane.s
                        height: 24 * pane.s
                        radius: 4 * pane.s
                        color: Theme.negativeSoft
                        AppText {
                            id: retryLabel
                            anchors.centerIn: parent
                            text: qsTrId("cartRetryCalculation")
                            font.pixelSize: 12 * pane.s
                            color: Theme.white
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: rules.retryCalculation()
                        }
                    }
                }
                AppText {
                    objectName: "quickMealCalculationFailedReason"
                    visible: text !== ""
                    width: parent.width
                    text: rules.calculationFailureReason
                    wrapMode: Text.Wrap
                    font.pixelSize: 11 * pane.s
                    color: Theme.negativeSoft
                }
            }
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 12 * pane.s
            Row {
                anchors.right: parent.right
                spacing: 6 * pane.s
                AppText {
                    objectName: "quickMealItemCount"
                    anchors.baseline: amount.baseline
                    text: rules.countText
                    font.pixelSize: 11 * pane.s
                    color: Theme.textHint
                }
                AppText {
                    id: amount
                    objectName: "quickMealPayAmount"
                    text: rules.payAmountText
                    font.pixelSize: 18 * pane.s
                    font.bold: true
                    // Greyed: the last calculated total, not the cart's.
                    color: rules.calculationFailed ? Theme.textHint : Theme.accent
                }
                AppText {
                    objectName: "quickMealOrderAmount"
                    visible: text !== ""
                    anchors.baseline: amount.baseline
                    text: rules.orderAmountText
                    font.pixelSize: 11 * pane.s
                    font.strikeout: true
                    color: Theme.textHint
                }
            }
            AppText {
                objectName: "quickMealIncludeTax"
                visible: text !== ""
                anchors.right: parent.right
                text: rules.includeTaxLine
                font.pixelSize: 11 * pane.s
                color: Theme.textHint
            }
        }
        CustomQuickPayView {
            id: quickPay
            objectName: "quickMealQuickPay"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pane.s
            width: parent.width - 16 * pane.s
            quickPay: CustomQuickPayState {
                followsQuickPaymentList: true
                isQuickMeal: true
                showTips: false
                panelWidth: quickPay.width / ScreenScale.w(1)
                // Nothing is paid from a total that is being calculated or could not be: the notes above say why.
                enabled: rules.lineCount > 0 && !rules.calculating && !rules.calculationFailed
            }
        }
        Item { width: 1; height: 2 * pane.s }
    }
}
