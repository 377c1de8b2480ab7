import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// Asked before a payment while the order still holds dishes that wait for the table's call: the
// held lines, "cancel" and "confirm". Confirm closes with true; cancel and the close icon close
// without a result.
Rectangle {
    id: dialog
    objectName: "dinnerReadyAlert"

    // Made for this opening.
    required property AfterAccountShoppingTrolleyDinnerReadyAlertLogic logic

    // Wider than its usual 420 only where the two buttons' words need it (French).
    width: Math.max(ScreenScale.w(420), buttons.implicitWidth + ScreenScale.w(40))
    height: ScreenScale.w(400)
    radius: ScreenScale.w(10)
    color: Theme.white
    clip: true

    Item {
        id: titleBar
        width: parent.width
        height: ScreenScale.w(48)
        AppText {
            objectName: "dinnerReadyTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); right: closeIcon.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("dinner_wait_call_ready_title")
            elide: Text.ElideRight
            size: 17
            font.bold: true
            color: Theme.textDark
        }
        DialogCloseMark {
            id: closeIcon
            objectName: "dinnerReadyClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            size: 18
            onTapped: Dialogs.closeSelf(dialog)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Column {
        id: texts
        anchors { top: titleBar.bottom; topMargin: ScreenScale.w(12); left: parent.left; right: parent.right; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(6)
        AppText {
            objectName: "dinnerReadyTips"
            width: parent.width
            text: qsTrId("dinner_wait_call_ready_tips")
            wrapMode: Text.Wrap
            size: 13
            color: Theme.textPrimary
        }
        AppText {
            objectName: "dinnerReadyGoodsTips"
            width: parent.width
            text: qsTrId("dinner_wait_call_ready_goods_tips")
            wrapMode: Text.Wrap
            size: AppText.Caption
            color: Theme.textHint
        }
    }

    AfterAccountShoppingTrolleyDinnerReadyAlertGoodsList {
        objectName: "dinnerReadyGoodsList"
        anchors { top: texts.bottom; topMargin: ScreenScale.w(8); bottom: buttons.top; bottomMargin: ScreenScale.w(8); left: parent.left; right: parent.right; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
        rows: dialog.logic ? dialog.logic.rows : []
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: ScreenScale.w(20); bottom: parent.bottom; bottomMargin: ScreenScale.w(16) }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "dinnerReadyCancel"
            text: qsTrId("dinner_wait_call_ready_cancel")
            onClicked: Dialogs.closeSelf(dialog)
        }
        DialogButton {
            objectName: "dinnerReadyConfirm"
            filled: true
            text: qsTrId("dinner_wait_call_ready_confirm")
            onClicked: Dialogs.closeSelf(dialog, true)
        }
    }
}
