import QtQuick
import Cashier.FastFood
import Cashier.Kit
import Cashier.OperationPanel

// The operation column of the fast-food screen (both modes): the quantity control, then the
// buttons of the selected line and of the order in a scrolling column. The option panels open
// attached to this column's right edge.
Item {
    id: panel
    objectName: "quickMealOperationPanelMain"

    readonly property alias logic: rules
    readonly property real u: ScreenScale.factor

    QuickMealOperationPanelMainLogic {
        id: rules
    }
    Component.onCompleted: rules.panelContext = panel

    Rectangle { width: 1; height: parent.height; color: Theme.divider }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }

    QuickMealOperationPanelCount {
        id: stepper
        width: parent.width
        logic: rules
    }

    OperationPanelButtons {
        anchors.top: stepper.bottom
        anchors.topMargin: 11 * panel.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 11 * panel.u
        width: parent.width
        spacing: 2 * panel.u
        OperationPanelButton {
            objectName: "quickMealSpecButton"
            caption: qsTrId("SPEC_button")
            hasAction: rules.specEnabled
            onPressed: rules.specTapped()
        }
        OperationPanelButton {
            objectName: "quickMealAttachButton"
            caption: qsTrId("flavouring")
            hasAction: rules.attachEnabled
            onPressed: rules.attachTapped()
        }
        OperationPanelButton {
            objectName: "quickMealDiscountButton"
            caption: rules.discountCaption
            hasAction: rules.discountEnabled
            onPressed: rules.discountTapped()
        }
        OperationPanelButton {
            objectName: "quickMealGiftButton"
            caption: rules.giftCaption
            hasAction: rules.giftEnabled
            onPressed: rules.giftTapped()
        }
        OperationPanelButton {
            objectName: "quickMealPackButton"
            caption: rules.packCaption
            hasAction: rules.packEnabled
            onPressed: rules.packTapped()
        }
        OperationPanelButton {
            objectName: "quickMealRemarkButton"
            caption: qsTrId("remark")
            onPressed: rules.remarkTapped()
        }
        OperationPanelButton {
            objectName: "quickMealDeleteButton"
            caption: qsTrId("delete")
            hasAction: rules.deleteEnabled
            onPressed: rules.deleteTapped()
        }
        OperationPanelButton {
            objectName: "quickMealSaveOrderButton"
            caption: qsTrId("saveOrder")
            hasAction: rules.saveOrderEnabled
            onPressed: rules.saveOrderTapped()
        }
        OperationPanelButton {
            objectName: "quickMealRetrieveButton"
            caption: qsTrId("retrieveOrder")
            hasAction: rules.retrieveEnabled
            showBadge: rules.heldCount > 0
            badgeText: String(rules.heldCount)
            onPressed: rules.retrieveTapped()
        }
        Loader {
            objectName: "quickMealGroupPurchaseFirst"
            width: parent.width
            active: rules.showGroupPurchase
            visible: active
            sourceComponent: ConsumerGroupPurchaseFirst {}
        }
        OperationPanelButton {
            objectName: "quickMealEditPriceButton"
            caption: qsTrId("edit_price")
            hasAction: rules.editPriceEnabled
            onPressed: rules.editPriceTapped()
        }
    }
}
