import QtQuick
import Cashier.Kit
import Cashier.Access

// The storage period: six fixed tiles and the custom tile, for a new deposit or for the renewal
// of a storage order. Closes with the days (-1: permanent), or none.
Item {
    id: dialog
    objectName: "selectAccessDayDialog"
    // The days chosen before; undefined when none were.
    required property var dayNum
    required property string dayType
    required property SelectAccessDayLogic logic
    readonly property bool _extension: dayType === "extension"
    // The renewal's print choices live on the storage page; without it the renewal cannot be confirmed.
    readonly property QtObject _manager: _extension ? Controllers.find("AccessManagerMainLogic") : null
    readonly property real _gap: ScreenScale.w(12)
    readonly property real _margin: ScreenScale.w(24)
    // Four tiles a row, as wide as the longest period label needs (wider than the design's dialog
    // only where a language's labels are longer).
    readonly property real _tileW: Math.floor(Math.max((ScreenScale.w(496) - 2 * _margin - 3 * _gap) / 4,
                                                       labelWidths.implicitWidth + ScreenScale.w(20)))

    implicitWidth: 4 * _tileW + 3 * _gap + 2 * _margin
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    Component.onCompleted: if (logic) logic.changeSelectDay(dialog.dayNum === undefined ? null : dialog.dayNum)

    // The labels measured, never shown.
    Column {
        id: labelWidths
        opacity: 0
        enabled: false
        Repeater {
            model: dialog.logic ? dialog.logic.dayItems : []
            AppText {
                required property var modelData
                text: modelData.dayLabel
                size: 15
            }
        }
    }

    Column {
        id: column
        x: dialog._margin
        width: parent.width - 2 * dialog._margin
        spacing: ScreenScale.w(16)
        Item {
            width: parent.width
            height: ScreenScale.w(52)
            AppText {
                objectName: "selectAccessDayTitle"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId(dialog._extension ? "access_selectDelayDays" : "access_selectAccessDay")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            AppIcon {
                objectName: "selectAccessDayClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/closed_icon.png"
                size: 18
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
            }
        }
        Flow {
            // A little slack, so that rounding never pushes the fourth tile to the next row.
            width: parent.width + 1
            spacing: dialog._gap
            Repeater {
                model: dialog.logic ? dialog.logic.dayItems : []
                CustomDayBtn {
                    required property var modelData
                    objectName: "accessDay_" + modelData.dayCount
                    width: dialog._tileW
                    item: modelData
                    selected: dialog.logic.selectDay === modelData.dayCount
                    onTap: (item) => dialog.logic.changeSelectDay(item.dayCount)
                }
            }
            Item {
                width: dialog._tileW * 2 + dialog._gap
                height: ScreenScale.w(44)
                Rectangle {
                    objectName: "accessDayCustom"
                    readonly property bool selected: dialog.logic !== null && dialog.logic.customDaySelected
                    anchors.fill: parent
                    radius: ScreenScale.w(6)
                    color: selected ? Theme.accentTint : Theme.white
                    border.width: 1
                    border.color: selected ? Theme.accent : Theme.borderGrey
                    AppText {
                        objectName: "accessDayCustomText"
                        anchors.centerIn: parent
                        text: dialog.logic && dialog.logic.hasCustomDay ? dialog.logic.customDayLabel : qsTrId("access_inputCustomDays")
                        size: 15
                        color: parent.selected ? Theme.accent : (dialog.logic && dialog.logic.hasCustomDay ? Theme.textDark : Theme.textHint)
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.tapCustomDay(dialog.dayType) }
                }
                AppIcon {
                    objectName: "accessDayCustomDelete"
                    visible: dialog.logic !== null && dialog.logic.hasCustomDay
                    anchors { right: parent.right; top: parent.top; rightMargin: -ScreenScale.w(6); topMargin: -ScreenScale.w(6) }
                    name: "assets/images/closed_icon.png"
                    size: 14
                    MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(6); onClicked: dialog.logic.deleteCustomDay() }
                }
            }
        }
        Row {
            visible: dialog._manager !== null
            spacing: ScreenScale.w(24)
            CustomCheckBox {
                objectName: "accessDayPrintOrder"
                label: qsTrId("access_printer_access_order")
                labelBold: false
                initialValue: dialog._manager ? dialog._manager.isPrintStoreTicket : false
                onChanged: (value) => dialog._manager.isPrintStoreTicket = value
            }
            CustomCheckBox {
                objectName: "accessDayPrintLabel"
                label: qsTrId("access_printer_access_label_order")
                labelBold: false
                initialValue: dialog._manager ? dialog._manager.isPrintTagStoreTicket : false
                onChanged: (value) => dialog._manager.isPrintTagStoreTicket = value
            }
        }
        Item {
            width: parent.width
            height: ScreenScale.w(44)
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(12)
                DialogButton {
                    objectName: "selectAccessDayCancel"
                    visible: !dialog._extension
                    text: qsTrId("cancel")
                    onClicked: Dialogs.closeSelf(dialog)
                }
                DialogButton {
                    objectName: "selectAccessDayConfirm"
                    visible: !dialog._extension
                    filled: true
                    text: qsTrId("queRen")
                    onClicked: dialog.logic.confirm(dialog)
                }
                DialogButton {
                    objectName: "selectAccessDayExtensionConfirm"
                    visible: dialog._manager !== null
                    filled: true
                    text: qsTrId("access_makeSureIextension")
                    onClicked: dialog.logic.extensionConfirm(dialog)
                }
            }
        }
    }
}
