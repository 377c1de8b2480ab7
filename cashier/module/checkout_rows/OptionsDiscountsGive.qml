import QtQuick
import Cashier.CartDialogs
import Cashier.CheckoutRows
import Cashier.Kit
import Cashier.Options

// The give dialog, shown under the tag "OptionsDiscountsGive" with the cart line as goodsInfo:
// how many portions to give (1 to the line's count), with the give keypad and the gift reasons.
// Confirm closes the tag with the count, and leaves the chosen reason in the opener's answer
// when it handed one in.
OptionsPanelFrame {
    id: dialog
    objectName: "optionsDiscountsGive"

    property var goodsInfo
    property OptionsDiscountsGiveAnswer answer: null
    readonly property alias giveState: rules

    title: rules.lineName
    onCloseTapped: Overlays.closeByTag("OptionsDiscountsGive")

    OptionsDiscountsGiveState {
        id: rules
        goodsInfo: dialog.goodsInfo
        answer: dialog.answer
    }

    Item {
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
        Column {
            id: content
            width: parent.width
            topPadding: ScreenScale.w(12)
            spacing: ScreenScale.w(12)
            AppText {
                objectName: "giveOrdered"
                // Built here so that it follows the interface language like the other texts.
                text: qsTrId("xItemsHaveBeenOrdered").replace("%s", rules.lineNum)
                color: Theme.textHint
                size: 13
            }
            Item {
                width: parent.width
                height: ScreenScale.w(48)
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("giftQuantity")
                    color: Theme.textPrimary
                    size: 15
                    font.bold: true
                }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(10)
                    Repeater {
                        model: ["minus", "quantity", "plus"]
                        delegate: Rectangle {
                            required property string modelData
                            objectName: "give_" + modelData
                            width: modelData === "quantity" ? ScreenScale.w(120) : ScreenScale.w(48)
                            height: ScreenScale.w(48)
                            radius: ScreenScale.w(4)
                            color: modelData === "quantity" ? Theme.surfaceLight : Theme.white
                            border.width: 1
                            border.color: Theme.borderLight
                            AppText {
                                anchors.centerIn: parent
                                text: parent.modelData === "minus" ? "\u2014" : parent.modelData === "plus" ? "+" : rules.text
                                color: Theme.textStrong
                                size: AppText.Amount
                                font.bold: parent.modelData === "quantity"
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: parent.modelData !== "quantity"
                                onClicked: parent.modelData === "minus" ? rules.minus() : rules.plus()
                            }
                        }
                    }
                }
            }
            MyGiveKeyboard {
                width: parent.width
                height: ScreenScale.w(150)
                onKeyDown: (event) => rules.keyDown(event)
            }
            DiscountsReason {
                objectName: "discountsGiveReason"
                width: parent.width
                title: qsTrId("giftReason")
                reason: rules.reason
                reasons: rules.reasons
                onReasonChosen: (text) => rules.updateReason(text)
            }
        }
        DiscountsButtons {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: ScreenScale.w(24) }
            cancelName: "giveCancel"
            confirmName: "giveConfirm"
            onCancelled: Overlays.closeByTag("OptionsDiscountsGive")
            onConfirmed: rules.confirm()
        }
    }
}
