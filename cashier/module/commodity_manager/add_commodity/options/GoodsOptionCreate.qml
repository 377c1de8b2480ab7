import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// A new library group (a name) or a new option of the library dialog's current group (a name and
// a price in yuan). "determine" sends it once and waits; the dialog closes when the server took it
// and stays with what was typed when it did not.
FocusScope {
    id: create
    property QtObject logic: null
    property string titleKey: ""
    property string nameKey: ""
    // Empty for a group: no price row.
    property string priceKey: ""
    readonly property bool isOption: priceKey.length > 0
    readonly property bool busy: logic ? logic.creating : false

    width: ScreenScale.w(480)
    height: ScreenScale.w(isOption ? 320 : 260)

    Connections {
        target: create.logic
        function onCreated() { Dialogs.closeSelf(create) }
    }
    function unFocus() { nameField.focus = false; priceField.focus = false; create.forceActiveFocus() }

    MouseArea { anchors.fill: parent; onClicked: create.unFocus() }
    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: header
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId(create.titleKey)
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: create.objectName + "Close"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            onTapped: Dialogs.closeSelf(create)
        }
    }

    component FieldRow: Rectangle {
        id: fieldRow
        property string labelKey: ""
        property bool required: false
        property bool labelled: true
        default property alias field: slot.data
        width: parent ? parent.width : 0
        height: ScreenScale.w(48)
        radius: ScreenScale.w(6)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderInput
        Row {
            id: label
            visible: fieldRow.labelled
            anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
            AppText { visible: fieldRow.required; text: "*"; color: Theme.negativeBright; size: AppText.Body }
            AppText { text: qsTrId(fieldRow.labelKey); color: Theme.textPrimary; size: AppText.Body }
        }
        Rectangle {
            id: separator
            visible: fieldRow.labelled
            anchors { left: label.right; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
            width: 1
            height: ScreenScale.w(20)
            color: Theme.divider
        }
        Item {
            id: slot
            anchors { left: fieldRow.labelled ? separator.right : parent.left; leftMargin: ScreenScale.w(12); right: parent.right; rightMargin: ScreenScale.w(12); top: parent.top; bottom: parent.bottom }
        }
    }

    Column {
        anchors { top: header.bottom; left: parent.left; right: parent.right; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); topMargin: ScreenScale.w(8) }
        spacing: ScreenScale.w(16)
        FieldRow {
            labelKey: create.nameKey
            required: true
            labelled: create.isOption
            AppTextField {
                id: nameField
                objectName: create.objectName + "Name"
                anchors.fill: parent
                padding: 0
                background: Item {}
                verticalAlignment: TextInput.AlignVCenter
                placeholderText: qsTrId(create.nameKey)
                placeholderTextColor: Theme.textHint
                color: Theme.textPrimary
                size: AppText.Body
            }
        }
        FieldRow {
            visible: create.isOption
            labelKey: create.priceKey
            AppTextField {
                id: priceField
                objectName: create.objectName + "Price"
                property string _last: ""
                anchors.fill: parent
                padding: 0
                background: Item {}
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                placeholderText: create.isOption ? qsTrId(create.priceKey) : ""
                placeholderTextColor: Theme.textHint
                color: Theme.textPrimary
                size: AppText.Body
                onTextEdited: {
                    if (create.logic) {
                        const kept = create.logic.filterPrice(_last, text, cursorPosition)
                        if (kept.text !== text) {
                            text = kept.text
                            cursorPosition = Math.min(kept.caret, text.length)
                        }
                    }
                    _last = text
                }
            }
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24); bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: create.objectName + "Cancel"
            width: (parent.width - parent.spacing) / 2
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.borderGrey
            color: Theme.white
            AppText { anchors.centerIn: parent; text: qsTrId("cancel"); size: 15; color: Theme.textSecondary }
            MouseArea { anchors.fill: parent; onClicked: { create.unFocus(); Dialogs.closeSelf(create) } }
        }
        Rectangle {
            objectName: create.objectName + "Determine"
            width: (parent.width - parent.spacing) / 2
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: create.busy ? Theme.textDisabled : Theme.accent
            AppText { anchors.centerIn: parent; text: qsTrId("determine"); size: 15; color: Theme.white }
            MouseArea {
                anchors.fill: parent
                enabled: !create.busy
                onClicked: {
                    create.unFocus()
                    if (create.isOption)
                        create.logic.createOption(nameField.text, priceField.text)
                    else
                        create.logic.createGroup(nameField.text)
                }
            }
        }
    }
}
