import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// One order as a card: its pick-up number in a tile, table and time, phone and source, amount and
// revenue, and its status (with the reverse mark). A tap selects it.
Rectangle {
    id: card
    // The row as OrderDetailMainLogic.rowAt gives it, and its status look.
    property var info: ({})
    property var look: ({})
    signal tapped()
    radius: ScreenScale.w(8)
    color: info.selected ? Theme.accentTint : Theme.white
    border.width: info.selected ? ScreenScale.w(1.5) : 1
    border.color: info.selected ? Theme.accent : Theme.borderLight

    component Line: AppText {
        property string label: ""
        property string value: ""
        property bool strong: false
        width: parent.width
        elide: Text.ElideRight
        textFormat: Text.StyledText
        text: "<font color='" + Theme.textHint + "'>" + label + ":</font> " + (strong ? "<b>" : "") + value.replace(/&/g, "&amp;").replace(/</g, "&lt;") + (strong ? "</b>" : "")
        size: AppText.Body
        color: Theme.textPrimary
    }

    Row {
        anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
        spacing: ScreenScale.w(12)
        Rectangle {
            width: ScreenScale.w(80)
            height: ScreenScale.w(66)
            anchors.verticalCenter: parent.verticalCenter
            radius: ScreenScale.w(6)
            color: Theme.accent
            Column {
                anchors.centerIn: parent
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("quChanHao")
                    size: 11
                    color: Theme.white
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, ScreenScale.w(76))
                    elide: Text.ElideRight
                    text: card.info.shortCodeText ?? "--"
                    textFormat: Text.PlainText
                    size: AppText.Title
                    font.bold: true
                    color: Theme.white
                }
            }
        }
        readonly property real columnWidth: (width - ScreenScale.w(80) - ScreenScale.w(120) - 4 * spacing) / 3
        Column {
            width: parent.columnWidth
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(8)
            Line { label: qsTrId("tableNumberOrPlateNumber"); value: card.info.dishCodeText ?? "--"; strong: true }
            Line { label: qsTrId("orderTime"); value: card.info.timeText ?? "-" }
        }
        Column {
            width: parent.columnWidth
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(8)
            Line { label: qsTrId("phoneNumber"); value: card.info.phoneText ?? "-" }
            Line { label: qsTrId("dangKou_orderSource"); value: card.info.sourceText ?? "--" }
        }
        Column {
            width: parent.columnWidth
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(8)
            Line { label: qsTrId("orderAmount"); value: CurrencySymbol.run(CurrencySymbol.symbol + " " + (card.info.orderAmountText ?? "")) }
            Line { label: qsTrId("orderRevenue"); value: CurrencySymbol.run(CurrencySymbol.symbol + " " + (card.info.orderIncomeText ?? "")) }
        }
        Column {
            width: ScreenScale.w(120)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(6)
            OrderStatusBadge { look: card.look }
            Row {
                visible: card.info.reversed === true
                spacing: ScreenScale.w(4)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenScale.w(6)
                    height: width
                    radius: width / 2
                    color: Theme.negative
                }
                AppText {
                    text: qsTrId("reverse_btn_title")
                    size: AppText.Caption
                    color: Theme.negative
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }
}
