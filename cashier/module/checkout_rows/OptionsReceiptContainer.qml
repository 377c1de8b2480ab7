import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The held orders as cards at the left, the goods of the selected one at the right (76 : 250 with
// a gap of 10), and cancel, delete and retrieve below. Empty without a held order.
Item {
    id: body
    objectName: "optionsReceiptContainer"
    readonly property alias receiptState: rules
    readonly property real _unit: width / (76 + 10 + 250)

    OptionsReceiptContainerState { id: rules }

    Item {
        visible: rules.hasOrders
        anchors.fill: parent

        ListView {
            id: cards
            objectName: "receiptCards"
            anchors { top: parent.top; bottom: buttons.top; bottomMargin: ScreenScale.w(16); topMargin: ScreenScale.w(8) }
            width: body._unit * 76
            clip: true
            spacing: ScreenScale.w(27)
            model: rules.cards
            delegate: Item {
                id: card
                required property var modelData
                required property int index
                objectName: "receiptCard" + index
                width: cards.width
                height: ScreenScale.w(100)
                readonly property color _text: modelData.selected ? Theme.accent : Theme.textHint
                AppIcon {
                    visible: card.modelData.selected
                    anchors.fill: parent
                    name: "assets/images/qudan_check_button.png"
                }
                Rectangle {
                    visible: !card.modelData.selected
                    anchors.fill: parent
                    radius: ScreenScale.w(8)
                    color: Theme.transparent
                    border.width: 1
                    border.color: Theme.borderLight
                }
                Column {
                    anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(4)
                    AppText {
                        text: card.modelData.position
                        color: card._text
                        size: 26
                        font.bold: true
                    }
                    AppText {
                        objectName: "receiptCardTotal"
                        text: card.modelData.total
                        color: card._text
                        size: 13
                    }
                    AppText {
                        text: card.modelData.time
                        color: card._text
                        size: AppText.Caption
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: rules.selectCard(card.index)
                }
            }
        }
        ListView {
            id: lines
            objectName: "receiptLines"
            x: body._unit * (76 + 10)
            width: body._unit * 250
            anchors { top: parent.top; bottom: buttons.top; bottomMargin: ScreenScale.w(16) }
            clip: true
            model: rules.lines
            readonly property real _lineUnit: width / (318 + 52 + 80)
            delegate: Item {
                id: goodsRow
                required property var modelData
                required property int index
                objectName: "receiptLine" + index
                width: lines.width
                height: ScreenScale.w(44)
                AppText {
                    objectName: "receiptLineName"
                    width: lines._lineUnit * 318
                    anchors.verticalCenter: parent.verticalCenter
                    text: goodsRow.modelData.name
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    size: AppText.Body
                }
                AppText {
                    x: lines._lineUnit * 318
                    width: lines._lineUnit * 52
                    anchors.verticalCenter: parent.verticalCenter
                    text: goodsRow.modelData.num
                    color: Theme.textHint
                    size: AppText.Body
                }
                AppText {
                    objectName: "receiptLineAmount"
                    x: lines._lineUnit * (318 + 52)
                    width: lines._lineUnit * 80
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: goodsRow.modelData.amount
                    color: Theme.textPrimary
                    size: AppText.Body
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
            }
        }
        Row {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: ScreenScale.w(24) }
            spacing: ScreenScale.w(16)
            Repeater {
                model: ["cancel", "deleteThisOrder", "confirmCancelThisOrder"]
                delegate: DialogButton {
                    required property string modelData
                    objectName: "receipt_" + modelData
                    width: (buttons.width - 2 * buttons.spacing) / 3
                    height: ScreenScale.w(44)
                    filled: modelData === "confirmCancelThisOrder"
                    text: qsTrId(modelData)
                    onClicked: {
                        if (modelData === "cancel")
                            rules.cancel()
                        else if (modelData === "deleteThisOrder")
                            rules.deleteOrder()
                        else
                            rules.retrieve()
                    }
                }
            }
        }
    }
}
