import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The held orders as numbered cards at the left and the lines of the selected one at the right
// (76 : 10 : 250), the buttons close, delete and retrieve below (heights 443 : 56 : 17). Blank
// without a held order.
Item {
    id: body
    objectName: "quickMealOptionsReceiptContainer"
    readonly property alias receiptState: rules
    readonly property real _unit: width / (76 + 10 + 250)
    readonly property real _rowUnit: height / (443 + 56 + 17)

    QuickMealOptionsReceiptContainerState { id: rules }

    Item {
        visible: rules.hasOrders
        anchors.fill: parent

        ListView {
            id: cards
            objectName: "quickMealReceiptCards"
            y: 14 * ScreenScale.factor
            width: body._unit * 76
            height: body._rowUnit * 443 - y
            clip: true
            spacing: 27 * ScreenScale.factor
            model: rules.cards
            delegate: Item {
                id: card
                required property var modelData
                required property int index
                objectName: "quickMealReceiptCard" + index
                width: Math.min(cards.width, 130 * ScreenScale.factor)
                height: 100 * ScreenScale.factor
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
                    spacing: ScreenScale.w(2)
                    AppText {
                        objectName: "quickMealReceiptCardNumber"
                        text: card.modelData.position
                        color: card._text
                        font.pixelSize: 34 * ScreenScale.factor
                        font.bold: true
                    }
                    AppText {
                        objectName: "quickMealReceiptCardTotal"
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
            objectName: "quickMealReceiptLines"
            x: body._unit * (76 + 10)
            width: body._unit * 250
            height: body._rowUnit * 443
            clip: true
            model: rules.lines
            readonly property real _lineUnit: width / (318 + 52 + 80)
            delegate: Item {
                id: goodsRow
                required property var modelData
                required property int index
                objectName: "quickMealReceiptLine" + index
                width: lines.width
                height: 44 * ScreenScale.factor
                AppText {
                    objectName: "quickMealReceiptLineName"
                    width: lines._lineUnit * 318
                    anchors.verticalCenter: parent.verticalCenter
                    text: goodsRow.modelData.name
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font.pixelSize: 18 * ScreenScale.factor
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
                    objectName: "quickMealReceiptLineAmount"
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
        Item {
            id: buttons
            y: body._rowUnit * 443
            width: parent.width
            height: body._rowUnit * 56
            readonly property real _u: width / (68 + 173 + 34 + 173 + 34 + 173)
            Repeater {
                model: [
                    { key: "cancel", at: 68 },
                    { key: "deleteThisOrder", at: 68 + 173 + 34 },
                    { key: "confirmCancelThisOrder", at: 68 + 173 + 34 + 173 + 34 }
                ]
                delegate: DialogButton {
                    required property var modelData
                    objectName: "quickMealReceipt_" + modelData.key
                    x: buttons._u * modelData.at
                    width: buttons._u * 173
                    height: buttons.height
                    filled: modelData.key === "confirmCancelThisOrder"
                    text: qsTrId(modelData.key)
                    onClicked: {
                        if (modelData.key === "cancel")
                            rules.bottomButtonArea()
                        else if (modelData.key === "deleteThisOrder")
                            rules.bottomButtonDelete()
                        else
                            rules.bottomButtonSure()
                    }
                }
            }
        }
    }
}
