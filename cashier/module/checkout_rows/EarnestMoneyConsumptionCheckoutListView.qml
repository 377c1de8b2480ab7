import QtQuick
import Cashier.Kit
import Cashier.CheckoutRows

// The deposits used on the bill, one row each in 220 : 74 : 58: "Deposit Consumption" with the
// deposit number in blue (a tap shows the deposit's information), the amount the order takes of
// it, and the revoke link, which the checkout handles. A column of its natural height, hidden
// without deposits; it keeps nothing of its own and shows the rows it is given.
Column {
    id: list
    objectName: "earnestMoneyConsumptionCheckoutList"
    // BillDetailState::depositRowsOf's rows.
    property var rows: []
    property string rowName: "earnestMoneyConsumptionCheckoutRow"
    signal revoke(int index)

    visible: rows.length > 0
    width: ScreenScale.w(352)

    CheckoutDepositInfo { id: info }

    Repeater {
        model: list.rows
        delegate: CustomFlexRowWidget {
            id: row
            required property var modelData
            required property int index
            objectName: list.rowName
            width: list.width
            height: Math.max(ScreenScale.w(28), tallestCell)
            cells: [
                { flex: 220, component: captionCell },
                { flex: 74, component: amountCell },
                { flex: 58, component: revokeCell }
            ]

            Component {
                id: captionCell
                Item {
                    implicitHeight: caption.implicitHeight
                    // A number that does not fit beside the label goes whole onto the line below.
                    Flow {
                        id: caption
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            objectName: "depositCheckoutTitle"
                            text: qsTrId("earnest_money_consumption_title")
                            color: Theme.textPrimary
                            size: 13
                        }
                        AppText {
                            objectName: "depositCheckoutNo"
                            width: Math.min(implicitWidth, caption.width)
                            text: row.modelData.depositNo
                            elide: Text.ElideRight
                            color: Theme.accent
                            size: 13
                        }
                    }
                    MouseArea {
                        objectName: "depositCheckoutInfo"
                        anchors.fill: parent
                        onClicked: info.show(row.modelData.deposit)
                    }
                }
            }
            Component {
                id: amountCell
                Item {
                    implicitHeight: amount.implicitHeight
                    AppText {
                        id: amount
                        objectName: "depositCheckoutAmount"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.amountText
                        maximumLineCount: 1
                        elide: Text.ElideLeft
                        color: Theme.textPrimary
                        size: 13
                    }
                }
            }
            Component {
                id: revokeCell
                Item {
                    implicitHeight: revokeText.implicitHeight
                    AppText {
                        id: revokeText
                        objectName: "depositCheckoutRevoke"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: qsTrId("cheXiao")
                        maximumLineCount: 1
                        color: Theme.warning
                        size: 13
                        MouseArea {
                            anchors.fill: parent
                            onClicked: list.revoke(row.index)
                        }
                    }
                }
            }
        }
    }
}
