import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CheckoutRows
import Cashier.EarnestMoney

// The receive-deposit form: the customer's phone with its dial code, name, paper voucher number,
// the kind of deposit, a remark and the amount, then the amount due and the payment tiles, four a
// row. A tile starts a receipt; the form's state checks, asks and hands the attempt on.
Rectangle {
    id: form
    objectName: "receiveEarnestMoneyMain"
    color: Theme.surfacePage

    property bool fromTableOpen: false
    property string busiOrderId: ""
    readonly property alias formState: formState
    readonly property var vm: formState.viewModel

    ReceiveEarnestMoneyMainState {
        id: formState
        fromTableOpen: form.fromTableOpen
        busiOrderId: form.busiOrderId
        onRemarkIntoView: form.bringRemarkIntoView()
        onUnfocusRequested: {
            nameField.focus = false
            voucherField.focus = false
            remarkField.focus = false
        }
    }

    readonly property real rowHeight: ScreenScale.w(56)
    readonly property real labelWidth: formColumn.width / 5

    component FieldRow: Item {
        id: row
        property string titleKey: ""
        property bool mandatory: false
        default property alias content: holder.data
        width: formColumn.width
        height: form.rowHeight
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            width: form.labelWidth - ScreenScale.w(20)
            textFormat: Text.StyledText
            text: (row.mandatory ? "<font color='" + Theme.negativeVivid + "'>*</font>" : "") + qsTrId(row.titleKey)
            size: 15
            color: Theme.textPrimary
        }
        Item {
            id: holder
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); top: parent.top; bottom: parent.bottom }
            width: parent.width - form.labelWidth - ScreenScale.w(20)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    component PlainField: AppTextInput {
        id: input
        property string hint: qsTrId("earnest_money_please_input_hint")
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        size: 15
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

    Flickable {
        id: scroller
        objectName: "receiveEarnestMoneyScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: formColumn.height + ScreenScale.w(40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Behavior on contentY { enabled: scroller.animateScroll; NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        property bool animateScroll: false

        Column {
            id: formColumn
            x: ScreenScale.w(20)
            y: ScreenScale.w(20)
            width: scroller.width - ScreenScale.w(40)

            Rectangle {
                width: parent.width
                height: fields.height
                color: Theme.white
                radius: ScreenScale.w(8)
                Column {
                    id: fields
                    width: parent.width

                    FieldRow {
                        titleKey: "earnest_money_customer_tel_title"
                        mandatory: true
                        Row {
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            spacing: ScreenScale.w(8)
                            Item {
                                id: dialSelector
                                objectName: "receiveEarnestMoneyDialCode"
                                width: dialRow.width
                                height: form.rowHeight
                                Row {
                                    id: dialRow
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: ScreenScale.w(4)
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "+" + (form.vm ? form.vm.countryDialCode : "")
                                        size: 15
                                        color: Theme.textPrimary
                                    }
                                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "member_dial_code_arrow"; size: 18 }
                                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 1; height: ScreenScale.w(20); color: Theme.borderLight }
                                }
                                MouseArea { anchors.fill: parent; onClicked: areaPopup.open() }
                                Popup {
                                    id: areaPopup
                                    objectName: "receiveEarnestMoneyAreaPopup"
                                    y: parent.height
                                    width: ScreenScale.w(200)
                                    height: ScreenScale.w(363)
                                    padding: 0
                                    // The open list has the keys (the keypads take them themselves): its Esc puts it
                                    // away and goes no further (the page beneath would leave on it too).
                                    focus: true
                                    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                                    background: Rectangle { color: Theme.white; radius: ScreenScale.w(6); border.color: Theme.borderLight }
                                    contentItem: Loader {
                                        active: areaPopup.visible
                                        sourceComponent: ReceiveEarnestMoneyAreaSelectView {
                                            selectedDialCode: form.vm ? form.vm.countryDialCode : ""
                                            onSelected: function(country) {
                                                areaPopup.close()
                                                formState.chooseCountry(country)
                                            }
                                        }
                                    }
                                }
                            }
                            Item {
                                objectName: "receiveEarnestMoneyPhone"
                                width: ScreenScale.w(260)
                                height: form.rowHeight
                                PlainField {
                                    id: phoneField
                                    readOnly: true
                                    text: formState.phone.text
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: { formState.closeKeyBoard(); phonePopup.open() }
                                }
                                // Beside the dial code and the number, not under them: the fields
                                // below stay free.
                                Popup {
                                    id: phonePopup
                                    objectName: "receiveEarnestMoneyPhonePopup"
                                    y: 0
                                    x: -width - dialSelector.width - ScreenScale.w(16)
                                    width: ScreenScale.w(245)
                                    height: ScreenScale.w(171)
                                    padding: 0
                                    focus: true
                                    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                                    background: Rectangle { color: Theme.white; border.color: Theme.borderLight }
                                    contentItem: Loader {
                                        active: phonePopup.visible
                                        sourceComponent: CustomNumericKeyboard {
                                            buttonWidth: 245 / 3
                                            buttonHeight: 171 / 4
                                            textController: formState.phone
                                            maxLength: formState.phoneMaxLength
                                            isDecimal: false
                                        }
                                    }
                                }
                            }
                        }
                    }
                    FieldRow {
                        titleKey: "earnest_money_customer_name_title"
                        PlainField {
                            id: nameField
                            objectName: "receiveEarnestMoneyName"
                            maximumLength: 50
                            TextControllerLink { field: nameField; controller: formState.customerName }
                        }
                    }
                    FieldRow {
                        titleKey: "earnest_money_paper_invoice_number_title"
                        mandatory: formState.paperVoucherRequired
                        PlainField {
                            id: voucherField
                            objectName: "receiveEarnestMoneyVoucher"
                            maximumLength: 20
                            property string accepted: ""
                            onTextEdited: {
                                const kept = formState.acceptPaperVoucherEdit(accepted, text)
                                if (kept !== text) text = kept
                                accepted = text
                            }
                            TextControllerLink { field: voucherField; controller: formState.paperVoucherNo }
                        }
                    }
                    FieldRow {
                        titleKey: "earnest_money_deposit_type_title"
                        height: Math.max(form.rowHeight, chips.height + ScreenScale.w(22))
                        Flow {
                            id: chips
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: Math.min(parent.width, implicitChipsWidth)
                            readonly property real implicitChipsWidth: {
                                let w = 0
                                for (let i = 0; i < children.length; ++i)
                                    if (children[i].width > 0)
                                        w += children[i].width + (w > 0 ? spacing : 0)
                                return w + 1
                            }
                            spacing: ScreenScale.w(12)
                            Repeater {
                                model: form.vm ? form.vm.depositTypes : []
                                delegate: Rectangle {
                                    id: chip
                                    required property var modelData
                                    required property int index
                                    readonly property bool chosen: form.vm && form.vm.depositTypeIndex === index
                                    objectName: "receiveEarnestMoneyKind_" + index
                                    width: Math.max(ScreenScale.w(73), chipText.implicitWidth + ScreenScale.w(24))
                                    height: ScreenScale.w(34)
                                    radius: ScreenScale.w(4)
                                    color: Theme.white
                                    border.color: chosen ? Theme.accent : Theme.borderLight
                                    AppText {
                                        id: chipText
                                        anchors.centerIn: parent
                                        text: chip.modelData.label
                                        size: AppText.Body
                                        color: chip.chosen ? Theme.accent : Theme.textPrimary
                                    }
                                    AppIcon {
                                        anchors { right: parent.right; top: parent.top }
                                        name: chip.chosen ? "assets/images/order_receiving_type_check_icon.png"
                                                          : "assets/images/order_receiving_type_uncheck_icon.png"
                                        size: 14
                                    }
                                    MouseArea { anchors.fill: parent; onClicked: formState.changeDepositType(chip.index) }
                                }
                            }
                        }
                    }
                    FieldRow {
                        id: remarkRow
                        titleKey: "earnest_money_remark_title"
                        PlainField {
                            id: remarkField
                            objectName: "receiveEarnestMoneyRemark"
                            maximumLength: 100
                            TextControllerLink { field: remarkField; controller: formState.remark }
                            onActiveFocusChanged: if (activeFocus) formState.remarkFocused()
                        }
                    }
                    FieldRow {
                        titleKey: "earnest_money_amount_title"
                        mandatory: true
                        Item {
                            objectName: "receiveEarnestMoneyAmount"
                            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                            width: ScreenScale.w(260)
                            PlainField { readOnly: true; text: formState.amount.text }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: { formState.closeKeyBoard(); amountPopup.open() }
                            }
                            Popup {
                                id: amountPopup
                                objectName: "receiveEarnestMoneyAmountPopup"
                                y: 0
                                x: -width - ScreenScale.w(8)
                                width: ScreenScale.w(245)
                                height: ScreenScale.w(171)
                                padding: 0
                                focus: true
                                closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                                background: Rectangle { color: Theme.white; border.color: Theme.borderLight }
                                onClosed: formState.amountKeypadClosed()
                                contentItem: Loader {
                                    active: amountPopup.visible
                                    sourceComponent: CustomNumericKeyboard {
                                        buttonWidth: 245 / 3
                                        buttonHeight: 171 / 4
                                        textController: formState.amount
                                        isDecimal: true
                                        maxValue: 999999.99
                                        acceptHardwarePoint: true
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: ScreenScale.w(16) }

            Rectangle {
                width: parent.width
                height: payColumn.height + ScreenScale.w(40)
                color: Theme.white
                radius: ScreenScale.w(8)
                Column {
                    id: payColumn
                    x: ScreenScale.w(20)
                    y: ScreenScale.w(20)
                    width: parent.width - ScreenScale.w(40)
                    spacing: ScreenScale.w(16)
                    AppText {
                        objectName: "receiveEarnestMoneyAmountDue"
                        text: qsTrId("earnest_money_amount_due_title") + ": " + formState.amountDueText
                        size: AppText.Title
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Grid {
                        id: tiles
                        objectName: "receiveEarnestMoneyPayTypes"
                        columns: 4
                        spacing: ScreenScale.w(16)
                        readonly property real cell: ScreenScale.w(140)
                        Repeater {
                            model: form.vm ? form.vm.payTypes : []
                            delegate: PayTypeItem {
                                required property var modelData
                                required property int index
                                objectName: "receiveEarnestMoneyPayType_" + index
                                width: tiles.cell
                                height: tiles.cell
                                payTypeInfo: modelData
                                enabled: !formState.paying
                                opacity: enabled ? 1 : 0.5
                                onTap: formState.pay(index)
                            }
                        }
                    }
                }
            }
        }
    }

    // The remark comes into view above the keyboard, when it is still hidden under it.
    function bringRemarkIntoView() {
        if (!form.visible)
            return
        const bottom = remarkRow.mapToItem(form, 0, remarkRow.height).y
        const visibleHeight = form.height - Qt.inputMethod.keyboardRectangle.height
        if (bottom > visibleHeight) {
            scroller.animateScroll = true
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height, scroller.contentY + bottom - visibleHeight)
            scroller.animateScroll = false
        }
    }
}
