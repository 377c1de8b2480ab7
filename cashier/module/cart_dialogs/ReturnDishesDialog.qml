import QtQuick
import Cashier.CartDialogs
import Cashier.Kit

// The return dishes side panel on the right of the checkout: how many of the line go back and
// why. Taps beside it reach the page and close it without a result.
Rectangle {
    id: root
    objectName: "returnDishesDialog"
    required property var goodsInfo
    required property QtObject logic
    property bool _ready: false

    implicitWidth: Dialogs.screenWidth * 0.6703703703703704
    implicitHeight: Dialogs.screenHeight - ScreenScale.w(56)
    color: Theme.white

    Component.onCompleted: if (root.logic) root.logic.initWithGoods(root.goodsInfo)
    // The body is drawn from the first frame on.
    Connections {
        target: root.Window.window
        enabled: !root._ready
        function onFrameSwapped() {
            if (root._ready)
                return
            root._ready = true
            if (root.logic && root.logic.quantity)
                root.logic.quantity.reportInitial()
        }
    }
    readonly property bool _weighed: root.logic !== null && root.logic.quantity !== null && root.logic.quantity.isWeightGood

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(50)
        Text {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("refundDishes")
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textDark
        }
        DialogCloseMark {
            objectName: "returnDishesClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            size: 18
            onTapped: Dialogs.closeSelf(root)
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.divider }
    }
    Text {
        id: confirmation
        objectName: "returnDishesConfirmation"
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(20) }
        text: qsTrId("returnConfirmation").replace("%s", root.logic ? root.logic.goodsName : "")
        elide: Text.ElideRight
        color: Theme.textPrimary
        font.pixelSize: ScreenScale.w(14)
    }
    Item {
        id: body
        visible: root._ready && root.logic !== null && root.logic.hasGoods
        anchors { left: parent.left; right: parent.right; top: confirmation.bottom; bottom: buttons.top; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20); topMargin: ScreenScale.w(12) }
        ReturnDishesQuantity {
            id: quantity
            width: parent.width
            height: root._weighed ? ScreenScale.w(44) : (parent.height - ScreenScale.w(12)) * 150 / 213
            block: root.logic ? root.logic.quantity : null
        }
        DiscountsReason {
            objectName: "returnDishesReason"
            anchors { top: quantity.bottom; topMargin: ScreenScale.w(12) }
            width: parent.width
            title: qsTrId("batch_refund_dish_reason")
            reason: root.logic ? root.logic.reason : ""
            reasons: root.logic ? root.logic.reasonTexts : []
            centerDialog: root._weighed
            onReasonChosen: (text) => root.logic.reason = text
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "returnDishesCancel"
            text: qsTrId("cancel")
            onClicked: Dialogs.closeSelf(root)
        }
        DialogButton {
            objectName: "returnDishesConfirm"
            filled: true
            text: qsTrId("determine")
            onClicked: root.logic.confirm()
        }
    }
}
