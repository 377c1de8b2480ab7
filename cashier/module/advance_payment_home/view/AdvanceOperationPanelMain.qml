import QtQuick
import Cashier.Kit
import Cashier.OperationPanel
import Cashier.PayFirst

// The operation column of the pay-first counter: the count control of the selected line, then the
// buttons of the line and of the cart. The option panels open attached to this column's right edge.
Item {
    id: panel
    objectName: "advanceOperationPanelMain"

    property AdvanceOperationPanelMainLogic logic: Controllers.find("AdvanceOperationPanelMainLogic")
    readonly property real u: ScreenScale.factor
    property bool _mounted: false

    Component.onCompleted: {
        if (logic)
            logic.panelContext = panel
        _mounted = true
    }
    onWidthChanged: if (_mounted) Qt.callLater(function() { Overlays.closeAll() })
    onHeightChanged: if (_mounted) Qt.callLater(function() { Overlays.closeAll() })

    Rectangle { width: 1; height: parent.height; color: Theme.divider }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }

    OperationPanelGoodsCount {
        id: stepper
        objectName: "advanceGoodsCount"
        width: parent.width
    }
    Connections {
        target: panel.logic
        function onUpdated() { stepper.refresh() }
    }

    OperationPanelButtons {
        anchors.top: stepper.bottom
        anchors.topMargin: 11 * panel.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 11 * panel.u
        width: parent.width
        spacing: 2 * panel.u
        OperationPanelButton {
            objectName: "advanceSpecButton"
            caption: qsTrId("SPEC_button")
            hasAction: panel.logic ? panel.logic.specEnabled : false
            onPressed: panel.logic.specTapped()
        }
        OperationPanelButton {
            objectName: "advanceAttachButton"
            caption: qsTrId("flavouring")
            hasAction: panel.logic ? panel.logic.attachEnabled : false
            onPressed: panel.logic.attachTapped()
        }
        OperationPanelButton {
            objectName: "advanceDiscountButton"
            caption: panel.logic ? panel.logic.discountCaption : ""
            hasAction: panel.logic ? panel.logic.discountEnabled : false
            onPressed: panel.logic.discountTapped()
        }
        OperationPanelButton {
            objectName: "advanceGiftButton"
            caption: panel.logic ? panel.logic.giftCaption : ""
            hasAction: panel.logic ? panel.logic.giftEnabled : false
            onPressed: panel.logic.giftTapped()
        }
        OperationPanelButton {
            objectName: "advancePackButton"
            caption: panel.logic ? panel.logic.packCaption : ""
            hasAction: panel.logic ? panel.logic.packEnabled : false
            onPressed: panel.logic.packTapped()
        }
        OperationPanelButton {
            objectName: "advanceRemarkButton"
            caption: qsTrId("remark")
            hasAction: panel.logic !== null
            onPressed: panel.logic.remarkTapped()
        }
        OperationPanelButton {
            objectName: "advanceDeleteButton"
            caption: qsTrId("delete")
            hasAction: panel.logic ? panel.logic.deleteEnabled : false
            onPressed: panel.logic.deleteTapped()
        }
        OperationPanelButton {
            objectName: "advanceSaveOrderButton"
            caption: qsTrId("saveOrder")
            hasAction: panel.logic ? panel.logic.saveOrderEnabled : false
            onPressed: panel.logic.saveOrderTapped()
        }
        OperationPanelButton {
            objectName: "advanceRetrieveButton"
            caption: qsTrId("retrieveOrder")
            hasAction: panel.logic ? panel.logic.retrieveEnabled : false
            showBadge: panel.logic ? panel.logic.heldCount > 0 : false
            badgeText: panel.logic ? String(panel.logic.heldCount) : ""
            onPressed: panel.logic.retrieveTapped()
        }
        ConsumerGroupPurchaseFirst {
            visible: panel.logic ? panel.logic.showGroupPurchase : true
        }
        OperationPanelButton {
            objectName: "advanceEditPriceButton"
            caption: qsTrId("edit_price")
            hasAction: panel.logic ? panel.logic.editPriceEnabled : false
            dimmed: !hasAction
            onPressed: panel.logic.editPriceTapped()
        }
    }
}
