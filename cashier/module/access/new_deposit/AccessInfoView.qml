import QtQuick
import Cashier.Access
import Cashier.Kit

// The deposit details: depositor name and phone (with its dial code), storage period, location,
// serving staff and remark scroll together; the two print switches and the confirm button stay
// fixed below them. Every value lives in the controller, so switching tabs or opening the picker
// keeps it.
Rectangle {
    id: form
    objectName: "accessInfoView"
    required property NewDepositMainLogic logic
    color: Theme.white

    readonly property real _rowHeight: ScreenScale.w(52)
    readonly property real _margin: ScreenScale.w(16)

    // A caption with its red mark when the row is required.
    component Caption: Row {
        property string key: ""
        property bool required: false
        spacing: ScreenScale.w(2)
        AppText {
            visible: parent.required
            text: "*"
            size: 13
            color: Theme.negativeBright
        }
        AppText {
            text: qsTrId(parent.key)
            size: 13
            color: Theme.textDark
        }
    }
    component Rule: Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    // A row whose value is chosen in a dialog: the caption, the grey value and the choice arrow.
    component ChoiceRow: Item {
        id: choice
        property string key: ""
        property bool required: false
        property string value: ""
        signal tapped()
        // A value too long to stand beside its caption goes on a line of its own below it.
        readonly property real _gap: ScreenScale.w(8)
        readonly property bool _below: valueText.implicitWidth > width - caption.implicitWidth - arrow.width - 2 * _gap
        width: parent ? parent.width : 0
        height: _below ? caption.implicitHeight + valueText.implicitHeight + 3 * _gap + ScreenScale.w(8) : form._rowHeight
        // Placed by anchors from the leading edge, which a right-to-left layout mirrors.
        Caption {
            id: caption
            anchors.left: parent.left
            y: choice._below ? choice._gap + ScreenScale.w(4) : (choice.height - implicitHeight) / 2
            key: choice.key
            required: choice.required
        }
        AppText {
            id: valueText
            objectName: choice.objectName + "Value"
            anchors.right: arrow.left
            y: choice._below ? caption.y + caption.implicitHeight + choice._gap : (choice.height - implicitHeight) / 2
            text: choice.value
            size: 13
            color: Theme.textHint
        }
        AppIcon {
            id: arrow
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "assets/images/choice_icon.png"
            size: 18
        }
        Rule {}
        TapHandler { onTapped: choice.tapped() }
    }
    // A row with a typed value aligned to the end. Where the caption, its lead and the field's
    // hint do not fit on one line (in some languages), the field goes on a line of its own below.
    component InputRow: Item {
        id: inputRow
        property string key: ""
        property bool required: false
        property alias lead: leadSlot.data
        property string inputName: ""
        property string text: ""
        property int maxLength: 32767
        property bool digits: false
        signal edited(string text)
        readonly property real _gap: ScreenScale.w(4)
        readonly property bool _below: caption.implicitWidth + leadSlot.implicitWidth + hint.implicitWidth + 3 * _gap > width
        readonly property real _lineHeight: ScreenScale.w(44)
        width: parent ? parent.width : 0
        height: _below ? 2 * _lineHeight : form._rowHeight
        Caption {
            id: caption
            anchors.left: parent.left
            y: ((inputRow._below ? inputRow._lineHeight : inputRow.height) - implicitHeight) / 2
            key: inputRow.key
            required: inputRow.required
        }
        Row {
            id: leadSlot
            anchors { left: caption.right; leftMargin: inputRow._gap; verticalCenter: caption.verticalCenter }
        }
        AppTextInput {
            id: field
            objectName: inputRow.inputName
            text: inputRow.text
            maximumLength: inputRow.maxLength
            inputMethodHints: inputRow.digits ? Qt.ImhDigitsOnly : Qt.ImhNone
            validator: RegularExpressionValidator { regularExpression: inputRow.digits ? /[0-9]*/ : /.*/ }
            onTextEdited: inputRow.edited(text)
            anchors.left: parent.left
            anchors.leftMargin: inputRow._below ? 0 : caption.width + inputRow._gap + leadSlot.width + inputRow._gap
            anchors.right: parent.right
            y: inputRow._below ? inputRow._lineHeight - ScreenScale.w(4) : 0
            height: inputRow._below ? inputRow._lineHeight : inputRow.height
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignRight
            clip: true
            size: 13
            color: Theme.textPrimary
            Text {
                id: hint
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: field.text.length === 0
                text: qsTrId("access_input")
                font: field.font
                color: Theme.textInputHint
            }
        }
        Rule {}
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: switches.top
                  leftMargin: form._margin; rightMargin: form._margin }
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: rows
            width: scroller.width
            InputRow {
                key: "access_people_name"
                inputName: "accessInfoName"
                maxLength: 50
                text: form.logic ? form.logic.customerName : ""
                onEdited: (text) => form.logic.customerName = text
            }
            InputRow {
                key: "access_people_phone"
                required: true
                inputName: "accessInfoPhone"
                maxLength: 30
                digits: true
                text: form.logic ? form.logic.customerPhone : ""
                onEdited: (text) => form.logic.customerPhone = text
                lead: SelectCountryView {
                    text: form.logic ? form.logic.dialCodeText : "+"
                    rows: form.logic ? form.logic.countryRows : []
                    changeAction: (row) => form.logic.changeCountryAt(row)
                    Component.onCompleted: if (form.logic) form.logic.loadCountries()
                }
            }
            ChoiceRow {
                objectName: "accessInfoDay"
                key: "access_day_num"
                required: true
                value: form.logic ? form.logic.dayText : ""
                onTapped: form.logic.openDayDialog()
            }
            ChoiceRow {
                objectName: "accessInfoLocation"
                key: "access_location"
                required: true
                value: form.logic ? form.logic.storeName : ""
                onTapped: form.logic.openLocationDialog()
            }
            ChoiceRow {
                objectName: "accessInfoWaiter"
                key: "access_waiter"
                value: form.logic ? form.logic.staffName : ""
                onTapped: form.logic.openStaffDialog()
            }
            Item {
                width: parent.width
                height: ScreenScale.w(44)
                Caption {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    key: "access_remark"
                }
            }
            AccessRemarkBox {
                width: parent.width
                inputName: "accessInfoRemark"
                counterName: "accessInfoRemarkCounter"
                hint: qsTrId("access_input")
                maxLength: 100
                boxHeight: ScreenScale.w(110)
                text: form.logic ? form.logic.remark : ""
                onEdited: (text) => form.logic.remark = text
            }
        }
    }

    // The switches stand side by side, or one under the other when their labels are too long.
    Flow {
        id: switches
        anchors { left: parent.left; right: parent.right; leftMargin: form._margin; rightMargin: form._margin
                  bottom: confirm.top; bottomMargin: ScreenScale.w(14) }
        spacing: ScreenScale.w(16)
        CustomCheckBox {
            objectName: "accessInfoPrintOrder"
            label: qsTrId("access_printer_access_order")
            labelBold: false
            initialValue: form.logic ? form.logic.isPrintStoreTicket : true
            onChanged: (value) => form.logic.changerPrintStoreTicket(value)
        }
        CustomCheckBox {
            objectName: "accessInfoPrintLabel"
            label: qsTrId("access_printer_access_label_order")
            labelBold: false
            initialValue: form.logic ? form.logic.isPrintTagStoreTicket : false
            onChanged: (value) => form.logic.changerPrintTagStoreTicket(value)
        }
    }
    Rectangle {
        id: confirm
        objectName: "accessInfoConfirm"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: form._margin }
        height: ScreenScale.w(48)
        radius: ScreenScale.w(4)
        enabled: !form.logic || !form.logic.submitting
        color: enabled ? Theme.accent : Theme.textDisabled
        AppText {
            anchors.centerIn: parent
            text: qsTrId("access_makeSureAccess")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.white
        }
        TapHandler { onTapped: form.logic.confirm() }
    }
}
