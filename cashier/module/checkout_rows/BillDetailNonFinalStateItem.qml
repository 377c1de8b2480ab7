import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// A payment still in progress: its name, the amount with "payment in progress" in brackets, the
// result query, and the revoke action at the right, in 254 : 58. Where the state leaves the name
// too little room (long translations) it moves to a second line under the name, and where it is
// wider than its column even there the query goes to a third line.
Item {
    id: row
    objectName: "billDetailNonFinalStateItem"

    property string title: ""
    property string amountText: ""
    property string actionText: ""
    signal action()
    signal query()
    readonly property real _unit: width / (254 + 58)

    // The state on one line: the amount, then the query.
    readonly property real _stateLine: amount.implicitWidth + ScreenScale.w(6) + queryText.implicitWidth
    readonly property bool _stacked: _stateLine + ScreenScale.w(60) > row._unit * 254
    readonly property bool _wrapped: _stacked && _stateLine > row._unit * 254

    implicitWidth: ScreenScale.w(352)
    implicitHeight: _wrapped ? titleText.height + state.height + ScreenScale.w(6)
                   : _stacked ? ScreenScale.w(46) : ScreenScale.w(28)

    Item {
        id: left
        width: row._unit * 254
        height: parent.height
        AppText {
            id: titleText
            objectName: "billNonFinalTitle"
            width: row._stacked ? left.width : Math.max(0, left.width - state.width - ScreenScale.w(6))
            y: row._stacked ? ScreenScale.w(2) : (left.height - height) / 2
            text: row.title
            elide: Text.ElideRight
            color: Theme.textPrimary
            size: 13
        }
        Grid {
            id: state
            x: row._stacked ? 0 : left.width - width
            y: row._stacked ? left.height - height - ScreenScale.w(2) : (left.height - height) / 2
            columns: row._wrapped ? 1 : 2
            columnSpacing: ScreenScale.w(6)
            rowSpacing: ScreenScale.w(2)
            AppText {
                id: amount
                objectName: "billNonFinalAmount"
                textFormat: Text.StyledText
                text: CurrencySymbol.run(CurrencySymbol.symbol + row.amountText) + "(<font color=\"#F7583D\">" + qsTrId("paymentInProgress") + "</font>)"
                color: Theme.textPrimary
                size: 13
            }
            AppText {
                id: queryText
                objectName: "billNonFinalQuery"
                text: qsTrId("checkPaymentResult")
                color: Theme.accentBright
                size: 13
                MouseArea {
                    anchors.fill: parent
                    onClicked: row.query()
                }
            }
        }
    }
    AppText {
        objectName: "billNonFinalAction"
        x: row._unit * 254
        width: row._unit * 58
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.actionText
        color: Theme.warning
        size: 13
        MouseArea {
            anchors.fill: parent
            onClicked: row.action()
        }
    }
}
