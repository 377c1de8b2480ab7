import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The confirmation of an action on a delivery-platform order: the title with a close mark, an
// optional message, an optional required reason (chips and a custom field) and, for refunds, the
// two ticket switches of the detail controller; "cancel" and the confirm button. The confirm's
// rules and the action itself are TakeAwayDetailLogic's.
Rectangle {
    id: dialog
    objectName: "takeAwayDialog"

    required property string title
    required property string contentTile
    required property bool isRefund
    required property string reasonString
    required property var reasonlist
    // The detail pane's controller the action is on.
    required property TakeAwayDetailLogic pageLogic
    property string selectedReason: reasonlist && reasonlist.length > 0 ? reasonlist[0] : ""
    readonly property bool hasReasons: reasonlist !== null && reasonlist !== undefined && reasonlist.length > 0
    readonly property TakeAwayDetailLogic logic: pageLogic

    implicitWidth: Dialogs.screenWidth * 0.6
    implicitHeight: body.implicitHeight + ScreenScale.w(48)
    color: Theme.white
    radius: ScreenScale.w(10)

    MouseArea { anchors.fill: parent; onClicked: field.focus = false }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(24) }
        spacing: ScreenScale.w(18)

        Item {
            width: parent.width
            height: ScreenScale.w(30)
            AppText {
                objectName: "takeAwayDialogTitle"
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(80)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: dialog.title
                size: AppText.Title
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "takeAwayDialogClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 20
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        AppText {
            objectName: "takeAwayDialogMessage"
            visible: dialog.reasonString.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: dialog.reasonString
            size: 15
            color: Theme.textPrimary
        }
        Row {
            visible: dialog.contentTile.length > 0
            spacing: ScreenScale.w(2)
            AppText {
                text: "*"
                size: 15
                color: Theme.negativeBright
            }
            AppText {
                objectName: "takeAwayDialogContentTitle"
                text: dialog.contentTile
                size: 15
                font.bold: true
                color: Theme.textPrimary
            }
        }
        Flow {
            visible: dialog.hasReasons
            width: parent.width
            spacing: ScreenScale.w(12)
            Repeater {
                model: dialog.hasReasons ? dialog.reasonlist : []
                delegate: DiscountsReasonButton {
                    required property int index
                    required property string modelData
                    objectName: "takeAwayReason" + index
                    width: Math.max(implicitWidth, ScreenScale.w(90))
                    text: modelData
                    selected: dialog.selectedReason === modelData
                    onTapped: { field.focus = false; dialog.selectedReason = modelData }
                }
            }
        }
        Rectangle {
            visible: dialog.hasReasons
            width: parent.width
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: field.activeFocus ? Theme.accent : Theme.borderLight
            AppTextInput {
                id: field
                objectName: "takeAwayCustomReason"
                anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                size: AppText.Body
                color: Theme.textPrimary
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: field.text.length === 0
                    text: qsTrId("customReason")
                    size: AppText.Body
                    color: Theme.textPlaceholder
                }
            }
        }
        Row {
            objectName: "takeAwayPrintSwitches"
            visible: dialog.isRefund && dialog.logic !== null
            anchors.right: parent.right
            spacing: ScreenScale.w(40)
            CustomCheckBox {
                objectName: "takeAwayPrintRefundTicket"
                label: qsTrId("takeaway_print_refund_ticket")
                labelBold: false
                initialValue: dialog.logic ? dialog.logic.isPrintRefundTicket : false
                onChanged: value => dialog.logic.changePrintRefundTicket(value)
            }
            CustomCheckBox {
                objectName: "takeAwayPrintDishRefundTicket"
                label: qsTrId("takeaway_print_dish_refund_ticket")
                labelBold: false
                initialValue: dialog.logic ? dialog.logic.isPrintDishRefundTicket : false
                onChanged: value => dialog.logic.changePrintDishRefundTicket(value)
            }
        }
        Row {
            id: buttons
            // The two buttons share one width, that of the longer label.
            readonly property real buttonWidth: Math.max(ScreenScale.w(160), cancelButton.implicitWidth, confirmButton.implicitWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(24)
            DialogButton {
                id: cancelButton
                objectName: "takeAwayDialogCancel"
                width: buttons.buttonWidth
                text: qsTrId("cancel")
                onClicked: { field.focus = false; Dialogs.closeSelf(dialog) }
            }
            DialogButton {
                id: confirmButton
                objectName: "takeAwayDialogConfirm"
                width: buttons.buttonWidth
                filled: true
                text: dialog.reasonString.length > 0 ? qsTrId("takeaway_agree_refund_confirm") : qsTrId("determine")
                onClicked: {
                    field.focus = false
                    if (dialog.logic && dialog.logic.confirmReasonDialog(dialog.isRefund, dialog.hasReasons,
                                                                          field.text, dialog.selectedReason))
                        Dialogs.closeSelf(dialog)
                }
            }
        }
    }
}
