import QtQuick
import QtQuick.Controls
import Cashier.EarnestMoney
import Cashier.Kit

// The waiting dialog of a deposit taken in cash: the payment request on its way (spinner), the
// payment pending (the seconds in a ring, cancel and check buttons) and the time-out of the
// waiting period (the same buttons and a close mark). Every rule is the state's.
Rectangle {
    id: dialog
    objectName: "cashWaitPayDialog"
    required property CashWaitPayDialogState dialogState
    readonly property string content: dialogState ? dialogState.content : "loading"

    implicitWidth: ScreenScale.w(338)
    implicitHeight: ScreenScale.w(248)
    radius: ScreenScale.w(6)
    color: Theme.white
    Component.onDestruction: if (dialogState) dialogState.viewGone()

    component ActionButton: Rectangle {
        id: button
        property string label: ""
        property bool filled: false
        signal tapped()
        width: (parent.width - ScreenScale.w(10)) / 2
        height: ScreenScale.w(40)
        radius: ScreenScale.w(4)
        color: button.filled ? Theme.accent : Theme.white
        border.width: button.filled ? 0 : 1
        border.color: Theme.accent
        AppText {
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: button.label
            size: 13
            color: button.filled ? Theme.white : Theme.accent
        }
        MouseArea { anchors.fill: parent; onClicked: button.tapped() }
    }

    component Buttons: Row {
        id: buttons
        property string prefix: ""
        width: parent.width
        spacing: ScreenScale.w(10)
        ActionButton {
            objectName: buttons.prefix + "Cancel"
            label: qsTrId("scan_pay_cancel_cur")
            onTapped: if (dialog.dialogState) dialog.dialogState.cancelTapped()
        }
        ActionButton {
            objectName: buttons.prefix + "Check"
            label: qsTrId("checkPaymentResult")
            filled: true
            onTapped: if (dialog.dialogState) dialog.dialogState.checkPaymentResultTapped()
        }
    }

    // Loading.
    Column {
        objectName: "cashWaitPayLoading"
        visible: dialog.content === "loading"
        anchors.centerIn: parent
        spacing: ScreenScale.w(16)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(44)
            height: width
            running: parent.visible
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("orderPayWait")
            size: 13
            color: Theme.textPrimary
        }
    }

    // Waiting.
    Item {
        objectName: "cashWaitPayWaiting"
        visible: dialog.content === "waiting"
        anchors { fill: parent; leftMargin: ScreenScale.w(16); topMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16)
                  bottomMargin: ScreenScale.w(16) }
        AppText {
            id: waitingTitle
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("orderPayWait")
            elide: Text.ElideRight
            size: 15
            font.bold: true
            color: Theme.textPrimary
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: waitingTitle.height + ScreenScale.w(18)
            width: ScreenScale.w(90)
            height: width
            BusyIndicator {
                anchors.fill: parent
                running: dialog.content === "waiting"
            }
            AppText {
                objectName: "cashWaitPayCounter"
                anchors.centerIn: parent
                text: dialog.dialogState ? dialog.dialogState.counterText : ""
                size: AppText.Title
                font.bold: true
                color: Theme.accent
            }
        }
        Buttons {
            prefix: "cashWaitPayWaiting"
            anchors.bottom: parent.bottom
        }
    }

    // Time-out of the waiting period.
    Item {
        objectName: "cashWaitPayTimeout"
        visible: dialog.content === "timeout"
        anchors { fill: parent; leftMargin: ScreenScale.w(16); topMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16)
                  bottomMargin: ScreenScale.w(16) }
        DialogCloseMark {
            objectName: "cashWaitPayTimeoutClose"
            anchors { right: parent.right; top: parent.top }
            size: 16
            enabled: dialog.content === "timeout"
            onTapped: if (dialog.dialogState) dialog.dialogState.closeTapped()
        }
        Column {
            width: parent.width
            y: ScreenScale.w(8)
            spacing: ScreenScale.w(12)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "scan_pay_timeout.png"
                size: 68
            }
            AppText {
                objectName: "cashWaitPayTimeoutText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("scan_pay_tips5")
                wrapMode: Text.Wrap
                size: 13
                color: Theme.textPrimary
            }
        }
        Buttons {
            prefix: "cashWaitPayTimeout"
            anchors.bottom: parent.bottom
        }
    }
}
