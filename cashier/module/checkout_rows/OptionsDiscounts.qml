import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit
import Cashier.Options

// The line discount dialog, shown under the tag "OptionsDiscounts" with the cart line as
// goodsInfo. Confirm closes the tag with the line carrying its new manual discount; close and
// cancel close it without a result.
OptionsPanelFrame {
    id: dialog
    objectName: "optionsDiscounts"

    property var goodsInfo
    readonly property alias discountsState: discountRules

    title: discountRules.rate.lineName
    onCloseTapped: Overlays.closeByTag("OptionsDiscounts")

    OptionsDiscountsState {
        id: discountRules
        goodsInfo: dialog.goodsInfo
    }

    Item {
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
        OptionsDiscountsContainer {
            anchors { top: parent.top; left: parent.left; right: parent.right; bottom: buttons.top }
            rules: discountRules
        }
        DiscountsButtons {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: ScreenScale.w(24) }
            onCancelled: Overlays.closeByTag("OptionsDiscounts")
            onConfirmed: discountRules.confirm()
        }
    }
}
