import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit
import Cashier.OperationPanel

// The operation column of the dine-in checkout, between the cart and the bill: gift, return,
// dinner ready, expedite, line discount, batch mode, table change and combine, cancel order,
// split bill, modify weight and the two reprints, top to bottom, scrolling when they do not fit.
// A button whose rule is false has no action and the disabled look; in batch mode the discount
// button and its gaps go. The attached dialogs open against this column's right edge.
Item {
    id: panel
    objectName: "accountOperationPanel"

    property AccountOperationPanelLogic logic: Controllers.find("AccountOperationPanelLogic")
    readonly property real u: ScreenScale.factor
    readonly property bool batch: logic ? logic.inBatchOperation : false

    Component.onCompleted: if (logic) logic.panelContext = panel

    Rectangle { width: 1; height: parent.height; color: Theme.divider }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }

    // One button of the column; it listens to the panel controller itself. (An inline component
    // does not see the ids of this file.)
    component PanelButton: OperationPanelButton {
        property AccountOperationPanelLogic logic: Controllers.find("AccountOperationPanelLogic")
    }
    component Gap: Item {
        readonly property bool operationPanelGap: true
        property real units: 4
        property bool shown: true
        width: parent ? parent.width : 0
        height: shown ? units * ScreenScale.factor : 0
    }
    // The serving buttons show nothing at all in the Pelkan edition.
    component ConsumerDinnerReady: PanelButton {
        objectName: "dinnerReadyButton"
        visible: logic ? logic.showServing : false
        caption: qsTrId("dinner_ready_title")
        hasAction: logic ? logic.dinnerReadyEnabled : false
        onPressed: logic.dinnerReadyTapped()
    }
    component ConsumerDinnerExpedite: PanelButton {
        objectName: "dinnerExpediteButton"
        visible: logic ? logic.showServing : false
        caption: qsTrId("dinner_expedite_title")
        hasAction: logic ? logic.dinnerExpediteEnabled : false
        onPressed: logic.dinnerExpediteTapped()
    }
    component ConsumerTableChange: PanelButton {
        objectName: "tableChangeButton"
        caption: qsTrId("tableChange")
        hasAction: logic ? logic.tableEnabled : false
        onPressed: logic.tableChangeTapped()
    }
    component ConsumerTableCombine: PanelButton {
        objectName: "tableCombineButton"
        caption: qsTrId("tableCombine")
        hasAction: logic ? logic.tableEnabled : false
        onPressed: logic.tableCombineTapped()
    }
    component ConsumerCancelOrder: PanelButton {
        objectName: "cancelOrderButton"
        caption: qsTrId("cancelOrder")
        hasAction: logic !== null
        onPressed: logic.cancelOrderTapped()
    }
    component ConsumerModifyWeight: PanelButton {
        id: weightButton
        objectName: "modifyWeightButton"
        caption: qsTrId("dinner_account_modify_weight")
        hasAction: logic ? logic.weightEnabled : false
        onPressed: logic.modifyWeightTapped(weightButton)
    }
    component ConsumerReprintMakeTicket: PanelButton {
        objectName: "reprintMakeButton"
        caption: qsTrId("dinner_account_reprint_make")
        hasAction: logic ? logic.reprintMakeEnabled : false
        onPressed: logic.reprintMakeTicketTapped()
    }
    component ConsumerReprintGuestTicket: PanelButton {
        objectName: "reprintGuestButton"
        caption: qsTrId("dinner_account_reprint_customer")
        hasAction: logic ? logic.reprintGuestEnabled : false
        onPressed: logic.reprintGuestTicketTapped()
    }

    OperationPanelButtons {
        id: scroller
        objectName: "accountOperationScroller"
        anchors.fill: parent

        Gap { units: 15 }
        PanelButton {
            objectName: "giftButton"
            caption: panel.logic ? panel.logic.giftTitle : ""
            hasAction: panel.logic ? panel.logic.giftEnabled : false
            onPressed: panel.logic.giftTapped()
        }
        Gap {}
        PanelButton {
            objectName: "returnButton"
            caption: qsTrId("refundDishes")
            hasAction: panel.logic ? panel.logic.returnEnabled : false
            onPressed: panel.logic.returnTapped()
        }
        Gap { shown: panel.logic !== null && panel.logic.showServing && !panel.batch }
        ConsumerDinnerReady {}
        ConsumerDinnerExpedite {}
        PanelButton {
            objectName: "discountButton"
            visible: !panel.batch
            caption: panel.logic ? panel.logic.discountTitle : ""
            hasAction: panel.logic ? panel.logic.discountEnabled : false
            // The outline stays grey even when the button acts.
            dimmed: true
            onPressed: panel.logic.discountTapped()
        }
        Gap { shown: !panel.batch }
        PanelButton {
            objectName: "batchButton"
            caption: panel.logic ? panel.logic.batchTitle : ""
            hasAction: panel.logic ? panel.logic.batchEnabled : false
            onPressed: panel.logic.batchOperation()
        }
        Gap {}
        ConsumerTableChange {}
        ConsumerTableCombine {}
        ConsumerCancelOrder {}
        PanelButton {
            objectName: "splitButton"
            visible: panel.logic ? panel.logic.showSplit : false
            caption: qsTrId("aa_bill_split")
            hasAction: panel.logic ? panel.logic.splitEnabled : false
            onPressed: panel.logic.aaPayTapped()
        }
        Gap {}
        ConsumerModifyWeight {}
        ConsumerReprintMakeTicket {}
        ConsumerReprintGuestTicket {}
        Gap { units: 15 }
    }
}
