import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The actual-payment row of the order detail: the amount without a sign, unfolding into the
// order's payments; a member-balance payment unfolds once more into its two balance parts.
Column {
    id: item
    objectName: "orderDetailPayTypeItem"
    property string amount: ""
    property string title: ""
    // The payments, or undefined when the reply has none.
    property var list
    // Passed by the amount section; not read.
    property bool isMinus: false
    property bool expanded: false
    readonly property string sign: ""
    property real turns: 0
    readonly property bool listMissing: list === undefined || list === null
    // The balance parts unfolded here, by position among the shown payments; a payment not in it
    // shows them as the reply said (showMemberPayDetail). A new list starts from the reply again.
    property var memberOpen: ({})
    onListChanged: memberOpen = ({})
    readonly property var shown: {
        var out = []
        if (listMissing)
            return out
        for (var i = 0; i < list.length; ++i)
            if (!list[i] || list[i].paymentName !== "")
                out.push(list[i])
        return out
    }
    readonly property bool inert: !listMissing && list.length === 0
    readonly property string shownAmount: CurrencySymbol.run(sign + CurrencySymbol.symbol + " " + (amount === "" ? "--" : amount))
    width: parent ? parent.width : 0

    function toggle() {
        if (inert)
            return
        expanded = !expanded
        turns = expanded ? 0.5 : 0
    }
    function memberShown(index) {
        if (memberOpen[index] !== undefined)
            return memberOpen[index]
        var entry = shown[index]
        return !!entry && entry.showMemberPayDetail === true
    }
    function toggleMember(index) {
        var entry = shown[index]
        if (!entry || !OrderDetailTexts.isMemberBalance(entry.payType))
            return
        var open = Object.assign({}, memberOpen)
        open[index] = !memberShown(index)
        memberOpen = open
    }

    Item {
        width: parent.width
        height: ScreenScale.w(32)
        AppText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: item.title
            size: AppText.Body
            color: Theme.textSecondary
        }
        Row {
            objectName: "orderDetailPayTap"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(4)
            AppText {
                objectName: "orderDetailPayValue"
                anchors.verticalCenter: parent.verticalCenter
                text: item.shownAmount
                textFormat: Text.PlainText
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppIcon {
                objectName: "orderDetailPayArrow"
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/report_time_arrow_icon.png"
                size: 20
                opacity: item.shown.length > 0 ? 1 : 0
                rotation: item.turns * 360
                Behavior on rotation { NumberAnimation { duration: 300 } }
            }
            TapHandler { onTapped: item.toggle() }
        }
    }
    Rectangle {
        objectName: "orderDetailPayBox"
        visible: item.expanded
        width: parent.width
        height: visible ? lines.implicitHeight + ScreenScale.w(12) : 0
        radius: ScreenScale.w(4)
        color: Theme.surfacePage
        Column {
            id: lines
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(6); leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
            Repeater {
                model: item.shown
                Column {
                    id: payment
                    required property var modelData
                    required property int index
                    readonly property var entry: modelData || ({})
                    readonly property bool member: OrderDetailTexts.isMemberBalance(entry.payType)
                    readonly property bool unfolded: (item.memberOpen, member && item.memberShown(index))
                    width: lines.width
                    Item {
                        objectName: "orderDetailPayment_" + payment.index
                        width: parent.width
                        height: ScreenScale.w(26)
                        AppText {
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            text: payment.entry.paymentName ?? "--"
                            textFormat: Text.PlainText
                            size: 13
                            color: Theme.textHint
                        }
                        Row {
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            spacing: ScreenScale.w(4)
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: CurrencySymbol.run(CurrencySymbol.symbol + " " + (payment.entry.paymentAmount ? payment.entry.paymentAmount : "--"))
                                textFormat: Text.PlainText
                                size: 13
                                color: Theme.textSecondary
                            }
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "assets/images/report_time_arrow_icon.png"
                                size: 18
                                opacity: payment.member ? 1 : 0
                                // Down while the parts show, up otherwise; turned with the row.
                                rotation: (payment.unfolded ? 0 : 180) + item.turns * 360
                            }
                        }
                        TapHandler { onTapped: item.toggleMember(payment.index) }
                    }
                    MemberPayItem {
                        objectName: "memberPayItem_" + payment.index
                        visible: payment.unfolded
                        height: visible ? implicitHeight : 0
                        actualBalance: payment.entry.payAmount
                        giftBalance: payment.entry.payDiscountAmount
                    }
                }
            }
        }
    }
    Item { width: 1; height: ScreenScale.w(4) }
}
