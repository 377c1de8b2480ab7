import QtQuick
import Cashier.Kit
import Cashier.OperationPanel

// The operation column of the dine-in ordering page: the stepper of the selected line, then the
// buttons of the line and the cart (only wait call, batch and cancel order in batch operation).
// The option panels open attached to this column's right edge.
Item {
    id: panel
    objectName: "orderMealOperationPanel"

    property OrderMealOperationPanelLogic logic: Controllers.find("OrderMealOperationPanelLogic")
    readonly property real u: ScreenScale.factor
    property bool _mounted: false

    Component.onCompleted: {
        if (logic)
            logic.panelContext = panel
        _mounted = true
    }
    // A change of the window's metrics closes every overlay; the column redraws by its bindings.
    onWidthChanged: if (_mounted) Qt.callLater(function() { Overlays.closeAll() })
    onHeightChanged: if (_mounted) Qt.callLater(function() { Overlays.closeAll() })

    Rectangle { width: 1; height: parent.height; color: Theme.divider }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }

    Column {
        id: stepper
        y: 11 * panel.u
        width: parent.width
        CountButton {
            objectName: "panelMinus"
            plus: false
            disabled: !(panel.logic && panel.logic.canDecreasedNum)
            onTapped: panel.logic.decreasedNum()
        }
        Item {
            width: parent.width
            height: 40 * panel.u
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 4 * panel.u
                anchors.rightMargin: 4 * panel.u
                color: Theme.white
                border.width: 1
                border.color: Theme.borderSeparator
            }
            AppText {
                objectName: "panelGoodsNum"
                anchors.centerIn: parent
                text: panel.logic ? panel.logic.goodsNumText : "0"
                font.pixelSize: 16 * panel.u
                color: panel.logic && panel.logic.canChangeGoodNum ? Theme.textStrong : Theme.textPlaceholder
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (panel.logic && panel.logic.canChangeGoodNum) panel.logic.changeGoodNum()
            }
        }
        CountButton {
            objectName: "panelPlus"
            plus: true
            disabled: !(panel.logic && panel.logic.canDecreasedNum)
            onTapped: panel.logic.increasedNum()
        }
    }

    OperationPanelButtons {
        id: buttons
        anchors.top: stepper.bottom
        anchors.topMargin: 11 * panel.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 11 * panel.u
        width: parent.width

        Column {
            id: batchColumn
            objectName: "batchColumn"
            visible: panel.logic ? panel.logic.inBatchOperation : false
            width: parent.width
            spacing: 4 * panel.u
            ConsumerWaitCall {}
            OperationPanelButton {
                objectName: "batchButton"
                caption: panel.logic ? panel.logic.batchOperationTitle : ""
                hasAction: panel.logic ? panel.logic.canBatchOperation : false
                onPressed: panel.logic.batchOperation()
            }
            ConsumerDinnerCancelOrder {}
        }

        Column {
            id: normalColumn
            objectName: "normalColumn"
            visible: !batchColumn.visible
            width: parent.width
            spacing: 2 * panel.u
            OperationPanelButton {
                objectName: "specButton"
                caption: qsTrId("specifications")
                hasAction: panel.logic ? panel.logic.canOpenSpecificationMethod : false
                onPressed: panel.logic.openSpecificationMethod(false)
            }
            OperationPanelButton {
                objectName: "attachButton"
                caption: qsTrId("flavouring")
                hasAction: panel.logic ? panel.logic.canOpenAttach : false
                onPressed: panel.logic.openOptionsReinforced()
            }
            OperationPanelButton {
                objectName: "packButton"
                caption: panel.logic ? panel.logic.packageDes : ""
                hasAction: panel.logic ? panel.logic.afterOrderMealCanPackage : false
                onPressed: panel.logic.afterOrderMealPackage()
            }
            // The wait-call button sits right under the remark button, without the gap of the others.
            Column {
                width: parent.width
                OperationPanelButton {
                    objectName: "remarkButton"
                    caption: qsTrId("remark")
                    hasAction: panel.logic !== null
                    onPressed: panel.logic.openOptionsRemark()
                }
                ConsumerWaitCall {}
            }
            OperationPanelButton {
                objectName: "editPriceButton"
                caption: qsTrId("edit_price")
                hasAction: panel.logic ? panel.logic.isVariablePrice : false
                dimmed: !hasAction
                onPressed: panel.logic.editGoodsPrice()
            }
            OperationPanelButton {
                objectName: "deleteButton"
                caption: qsTrId("delete")
                hasAction: panel.logic ? panel.logic.canDeleteGoods : false
                onPressed: panel.logic.deleteGoods()
            }
            OperationPanelButton {
                objectName: "batchButton"
                visible: panel.logic ? panel.logic.showBatchButton : true
                caption: panel.logic ? panel.logic.batchOperationTitle : ""
                hasAction: panel.logic ? panel.logic.canBatchOperation : false
                onPressed: panel.logic.batchOperation()
            }
            ConsumerGroupPurchaseFirst {}
            ConsumerSendOrderFirst {}
            ConsumerDinnerCancelOrder {}
        }
    }
}
