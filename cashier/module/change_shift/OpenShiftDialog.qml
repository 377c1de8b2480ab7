import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// Opening a shift: the shop's shifts to choose from, the petty cash put into the drawer and the
// cashier; "open_shifts" opens the shift and the dialog closes once the server accepts it.
Item {
    id: dialog
    objectName: "openShiftDialog"
    property OpenShiftDialogLogic logic: null
    width: ScreenScale.w(496)
    height: column.height

    Keys.onEscapePressed: if (logic) logic.close()

    component Label: AppText {
        size: AppText.Body
        color: Theme.textPrimary
    }

    Column {
        id: column
        width: parent.width
        padding: ScreenScale.w(24)
        spacing: ScreenScale.w(16)
        readonly property real inner: width - 2 * padding

        Item {
            width: column.inner
            height: ScreenScale.w(28)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("open_shifts")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            AppIcon {
                objectName: "openShiftClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/closed_icon.png"
                size: 18
                TapHandler { onTapped: if (dialog.logic) dialog.logic.close() }
            }
        }
        AppText {
            objectName: "openShiftNoShifts"
            visible: dialog.logic !== null && dialog.logic.noShiftsToOpen
            width: column.inner
            wrapMode: Text.Wrap
            size: AppText.Body
            color: Theme.warning
            text: qsTrId("open_shift_no_shifts_tips")
        }
        Label {
            objectName: "openShiftSelectLabel"
            visible: dialog.logic !== null && dialog.logic.hasShifts
            text: qsTrId("select_shift")
        }
        Row {
            id: shiftRow
            visible: dialog.logic !== null && dialog.logic.hasShifts
            width: column.inner
            spacing: ScreenScale.w(8)
            Repeater {
                model: dialog.logic ? dialog.logic.shiftNames : []
                delegate: ShiftButton {
                    required property int index
                    required property string modelData
                    objectName: "shiftButton_" + index
                    width: (shiftRow.width - shiftRow.spacing * (dialog.logic.shiftNames.length - 1)) / dialog.logic.shiftNames.length
                    text: modelData
                    chosen: dialog.logic.selectedShiftIndex === index
                    onTapped: dialog.logic.selectedShiftIndex = index
                }
            }
        }
        Label { text: qsTrId("reserve_funds") }
        Rectangle {
            width: column.inner
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.white
            border.width: 1
            border.color: pettyCash.activeFocus ? Theme.accentBright : Theme.borderLight
            Label {
                id: symbol
                anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                text: CurrencySymbol.symbol
            }
            AppTextInput {
                id: pettyCash
                objectName: "openShiftPettyCash"
                anchors { left: symbol.right; leftMargin: ScreenScale.w(6); right: parent.right; rightMargin: ScreenScale.w(10);
                          top: parent.top; bottom: parent.bottom }
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                size: AppText.Body
                color: Theme.textPrimary
                clip: true
                text: dialog.logic ? dialog.logic.pettyCash : ""
                onTextEdited: {
                    if (!dialog.logic)
                        return
                    const kept = dialog.logic.filterAmount(dialog.logic.pettyCash, text)
                    if (kept !== text)
                        text = kept
                    dialog.logic.pettyCash = kept
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: pettyCash.text.length === 0
                    text: qsTrId("dialog_pleaseInput")
                    font: pettyCash.font
                    color: Theme.textPlaceholder
                }
            }
        }
        Label { text: qsTrId("shouyinyuan") }
        Rectangle {
            width: column.inner
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.surfaceLight
            border.width: 1
            border.color: Theme.borderLight
            Label {
                objectName: "openShiftCashier"
                anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                text: dialog.logic ? dialog.logic.userName : ""
                color: Theme.textSecondary
            }
        }
        Item {
            width: column.inner
            height: ScreenScale.w(44)
            Rectangle {
                objectName: "openShiftSubmit"
                anchors.right: parent.right
                width: Math.max(ScreenScale.w(120), submitText.implicitWidth + ScreenScale.w(32))
                height: parent.height
                radius: ScreenScale.w(4)
                color: Theme.accent
                AppText {
                    id: submitText
                    anchors.centerIn: parent
                    text: qsTrId("open_shifts")
                    size: AppText.Emphasis
                    color: Theme.white
                }
                TapHandler { onTapped: if (dialog.logic) dialog.logic.submit() }
            }
        }
    }
}
