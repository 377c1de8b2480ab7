import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// A foldable amount row of the order detail: the title, and at the right the amount with an arrow;
// a tap unfolds the lines the amount is made of. A deduction shows "-" before the symbol, in its
// lines too. Only a list that is there and empty leaves the arrow out and the row inert; a missing
// list unfolds an empty box.
Column {
    id: item
    objectName: "orderDetailAmountItem"
    property string amount: ""
    property string title: ""
    // [{name, amt}], or undefined when the reply has none.
    property var list
    property bool isMinus: false
    property bool expanded: false
    // Set when the row starts.
    property string sign: ""
    property real turns: 0
    readonly property bool listMissing: list === undefined || list === null
    readonly property var entries: listMissing ? [] : list
    readonly property bool inert: !listMissing && entries.length === 0
    readonly property string shownAmount: CurrencySymbol.run(sign + CurrencySymbol.symbol + " " + (amount === "" ? "--" : amount))
    width: parent ? parent.width : 0

    Component.onCompleted: sign = isMinus ? "-" : ""

    function toggle() {
        if (inert)
            return
        expanded = !expanded
        turns = expanded ? 0.5 : 0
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
            objectName: "orderDetailAmountTap"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(4)
            AppText {
                objectName: "orderDetailAmountValue"
                anchors.verticalCenter: parent.verticalCenter
                text: item.shownAmount
                textFormat: Text.PlainText
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppIcon {
                objectName: "orderDetailAmountArrow"
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/report_time_arrow_icon.png"
                size: 20
                opacity: item.inert ? 0 : 1
                rotation: item.turns * 360
                Behavior on rotation { NumberAnimation { duration: 300 } }
            }
            TapHandler { onTapped: item.toggle() }
        }
    }
    Rectangle {
        objectName: "orderDetailAmountBox"
        visible: item.expanded
        width: parent.width
        height: visible ? lines.implicitHeight + ScreenScale.w(12) : 0
        radius: ScreenScale.w(4)
        color: Theme.surfacePage
        Column {
            id: lines
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(6); leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
            Repeater {
                model: item.entries
                Item {
                    required property var modelData
                    required property int index
                    objectName: "orderDetailAmountLine_" + index
                    width: lines.width
                    height: ScreenScale.w(26)
                    AppText {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: parent.modelData && parent.modelData.name ? parent.modelData.name : "--"
                        textFormat: Text.PlainText
                        size: 13
                        color: Theme.textHint
                    }
                    AppText {
                        objectName: "orderDetailAmountLineValue"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: CurrencySymbol.run(item.sign + CurrencySymbol.symbol + OrderDetailTexts.minorAmount(parent.modelData ? parent.modelData.amt : undefined))
                        textFormat: Text.PlainText
                        size: 13
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
    Item { width: 1; height: ScreenScale.w(4) }
}
