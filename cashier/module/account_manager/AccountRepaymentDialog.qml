import QtQuick
import Cashier.Kit

// The repayment of one credit customer: title with the close mark, the customer and its debt, the
// amounts with the method, the bill filter, the bills with their ticks, then "cancel" and "queRen".
Item {
    id: dialog
    objectName: "accountRepaymentDialog"
    property QtObject logic: null

    width: ScreenScale.w(707)
    height: (Dialogs.screenHeight > 0 ? Dialogs.screenHeight : ScreenScale.w(1080)) * 0.9

    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)
    focus: true

    Rectangle {
        anchors.fill: parent
        radius: ScreenScale.w(8)
        color: Theme.white
    }
    Item {
        id: titleBar
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            objectName: "repayTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId("pending_repayment")
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        AppIcon {
            objectName: "repayClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            name: "assets/images/closed_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Dialogs.closeSelf(dialog) }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }
    Column {
        id: top
        anchors { top: titleBar.bottom; topMargin: ScreenScale.w(16); left: parent.left; right: parent.right
                  leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
        spacing: ScreenScale.w(16)
        Row {
            spacing: ScreenScale.w(40)
            AppText {
                objectName: "repayDebtor"
                text: qsTrId("account_debtor") + ":" + (dialog.logic ? dialog.logic.userName : "")
                size: 15
                color: Theme.textPrimary
            }
            AppText {
                objectName: "repayDebt"
                text: qsTrId("has_debt_amount") + ":" + (dialog.logic ? dialog.logic.debtText : "")
                size: 15
                color: Theme.textPrimary
            }
        }
        RepayView {
            width: parent.width
            logic: dialog.logic
        }
        RepaySelectView {
            logic: dialog.logic
        }
    }
    OrderListView {
        anchors { top: top.bottom; topMargin: ScreenScale.w(16); bottom: buttons.top; left: parent.left
                  right: parent.right; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16) }
        logic: dialog.logic
    }
    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(72)
        Row {
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "repayCancel"
                text: qsTrId("cancel")
                onClicked: Dialogs.closeSelf(dialog)
            }
            DialogButton {
                objectName: "repayConfirm"
                filled: true
                enabled: dialog.logic ? !dialog.logic.busy : false
                text: qsTrId("queRen")
                onClicked: dialog.logic.confirm()
            }
        }
    }
    Component.onCompleted: Qt.callLater(function () { if (dialog.logic) dialog.logic.start() })
}
