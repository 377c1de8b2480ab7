import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.EarnestMoney

// The refund of the deposit selected in the records: how much (all or a part of the balance, the
// part typed on a keypad), by which route, why; the footer shows what goes back.
Item {
    id: view
    objectName: "earnestMoneyDetailRefund"
    required property string paymentName
    // The records whose selected deposit is refunded.
    required property EarnestMoneyDetailViewModel pageLogic
    implicitWidth: ScreenScale.w(477)
    implicitHeight: column.implicitHeight

    EarnestMoneyDetailRefundAlertState {
        id: refund
        viewModel: view.pageLogic
        paymentName: view.paymentName
    }

    // A labelled row: the label one part (on two lines where it is longer, in some languages),
    // the control three parts, a thin rule below.
    component FieldRow: Item {
        id: fieldRow
        property string label: ""
        property bool required: false
        default property alias content: control.data
        readonly property real fullHeight: Math.max(ScreenScale.w(45), labelText.implicitHeight + ScreenScale.w(14))
        width: parent ? parent.width : 0
        height: fullHeight
        AppText {
            id: labelText
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: parent.width / 4
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.StyledText
            text: (fieldRow.required ? "<font color=\"" + Theme.negativeBright + "\">*</font>" : "") + fieldRow.label
            size: AppText.Body
            color: Theme.textDark
        }
        Item {
            id: control
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: parent.width * 3 / 4
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    // One chip per option, in list order, right-aligned; a long label is elided so that the
    // chips share the control's width.
    component Chips: Row {
        id: chips
        property var model: []
        property string namePrefix: ""
        signal chosen(int index)
        readonly property real chipMaxWidth: chips.model.length > 0
                                             ? (parent.width - spacing * (chips.model.length - 1)) / chips.model.length
                                             : parent.width
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(10)
        Repeater {
            model: chips.model
            delegate: Rectangle {
                id: chip
                required property var modelData
                required property int index
                objectName: chips.namePrefix + index
                readonly property bool chosen: modelData.chosen
                width: Math.min(chips.chipMaxWidth, Math.max(ScreenScale.w(90), chipText.implicitWidth + ScreenScale.w(24)))
                height: ScreenScale.w(34)
                radius: ScreenScale.w(4)
                color: Theme.white
                border.width: 1
                border.color: chosen ? Theme.accent : Theme.borderLight
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, chip.width - ScreenScale.w(24))
                    elide: Text.ElideRight
                    text: chip.modelData.label
                    size: AppText.Body
                    color: chip.chosen ? Theme.accent : Theme.textDark
                }
                AppIcon {
                    anchors { right: parent.right; top: parent.top }
                    name: chip.chosen ? "assets/images/order_receiving_type_check_icon.png"
                                      : "assets/images/order_receiving_type_uncheck_icon.png"
                    size: 14
                }
                TapHandler { onTapped: chips.chosen(chip.index) }
            }
        }
    }

    component Field: AppTextInput {
        id: input
        property string hint: qsTrId("earnest_money_please_input_hint")
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        size: AppText.Body
        color: Theme.textPrimary
        clip: true
        Text {
            anchors.fill: parent
            visible: input.text === ""
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: input.hint
            font: input.font
            color: Theme.textHint
        }
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    // A tap beside the controls takes the focus from the reason field.
    TapHandler { onTapped: view.forceActiveFocus() }

    Column {
        id: column
        width: parent.width
        EarnestMoneyDialogHeader {
            namePrefix: "earnestMoneyDetailRefund"
            title: refund.title
            onCloseTapped: Dialogs.closeSelf(view)
        }
        Flickable {
            id: body
            objectName: "earnestMoneyDetailRefundBody"
            width: parent.width
            height: Math.min(fields.implicitHeight, ScreenScale.w(420))
            contentWidth: width
            contentHeight: fields.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: fields
                x: ScreenScale.w(20)
                width: parent.width - ScreenScale.w(40)
                topPadding: ScreenScale.w(12)
                Row {
                    spacing: ScreenScale.w(24)
                    height: ScreenScale.w(30)
                    AppText {
                        objectName: "earnestMoneyDetailRefundSummaryAmount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: refund.summaryAmount
                        size: AppText.Body
                        color: Theme.textDark
                    }
                    AppText {
                        objectName: "earnestMoneyDetailRefundSummaryNo"
                        anchors.verticalCenter: parent.verticalCenter
                        text: refund.summaryNo
                        size: AppText.Body
                        color: Theme.textDark
                    }
                }
                FieldRow {
                    label: qsTrId("earnest_money_detail_list_detail_alert_refund_type_title")
                    Chips {
                        namePrefix: "refundTypeChip"
                        model: refund.refundTypes
                        onChosen: (index) => refund.chooseRefundType(index)
                    }
                }
                FieldRow {
                    objectName: "earnestMoneyDetailRefundAmountRow"
                    visible: refund.partial
                    height: visible ? fullHeight : 0
                    required: true
                    label: qsTrId("earnest_money_detail_list_detail_alert_refund_partial_amount_title")
                    Item {
                        objectName: "earnestMoneyDetailRefundAmount"
                        anchors.fill: parent
                        Field { readOnly: true; text: refund.amount.text }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { refund.amountKeypadOpening(); amountPopup.open() }
                        }
                        Popup {
                            id: amountPopup
                            objectName: "earnestMoneyDetailRefundAmountPopup"
                            y: parent.height
                            x: parent.width - width
                            width: ScreenScale.w(219)
                            height: ScreenScale.w(140)
                            padding: 0
                            modal: true
                            dim: true
                            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                            Overlay.modal: Rectangle { color: Theme.black10 }
                            background: Rectangle { color: Theme.surfaceLight; border.color: Theme.borderLight }
                            onClosed: refund.amountKeypadClosed()
                            contentItem: Loader {
                                active: amountPopup.visible
                                sourceComponent: CustomNumericKeyboard {
                                    buttonWidth: 73
                                    buttonHeight: 35
                                    textController: refund.amount
                                    isDecimal: true
                                    maxValue: refund.maxAmount
                                    onOverLimit: refund.amountOverLimit()
                                }
                            }
                        }
                    }
                }
                FieldRow {
                    label: qsTrId("earnest_money_detail_list_detail_alert_refund_method_title")
                    Chips {
                        namePrefix: "refundRouteChip"
                        model: refund.refundMethods
                        onChosen: (index) => refund.chooseRefundMethod(index)
                    }
                }
                FieldRow {
                    required: true
                    label: qsTrId("earnest_money_detail_list_detail_alert_refund_reason_title")
                    Field {
                        id: reasonField
                        objectName: "earnestMoneyDetailRefundReason"
                        maximumLength: 100
                        TextControllerLink { field: reasonField; controller: refund.reason }
                        onActiveFocusChanged: if (activeFocus) revealReason.restart()
                    }
                }
            }
        }
        // Keeps the reason field in view once the system keyboard is up.
        Timer {
            id: revealReason
            interval: 500
            onTriggered: if (body.contentHeight > body.height) body.contentY = body.contentHeight - body.height
        }
        Item {
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(72)
            AppText {
                objectName: "earnestMoneyDetailRefundFooter"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; right: confirmButton.left; rightMargin: ScreenScale.w(12) }
                elide: Text.ElideRight
                text: refund.footer
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textDark
            }
            DialogButton {
                id: confirmButton
                objectName: "earnestMoneyDetailRefundConfirm"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                filled: true
                enabled: !refund.busy
                text: refund.confirmText
                onClicked: { view.forceActiveFocus(); refund.confirm(view) }
            }
        }
    }
}
