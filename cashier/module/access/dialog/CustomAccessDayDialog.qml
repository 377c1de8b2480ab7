import QtQuick
import Cashier.Kit
import Cashier.Access

// The custom number of storage days: one digits-only field from 0 to 10000. Closes with the days,
// or none from cancel and the close icon.
Item {
    id: dialog
    objectName: "customAccessDayDialog"
    required property string title
    required property string dayType

    implicitWidth: ScreenScale.w(496)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    CustomAccessDayState { id: state; dayType: dialog.dayType }

    Column {
        id: column
        x: ScreenScale.w(24)
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(18)
        Item {
            width: parent.width
            height: ScreenScale.w(52)
            AppText {
                objectName: "customAccessDayTitle"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: dialog.title
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            AppIcon {
                objectName: "customAccessDayClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/closed_icon.png"
                size: 18
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
            }
        }
        Row {
            width: parent.width
            height: ScreenScale.w(44)
            spacing: ScreenScale.w(6)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "*"
                size: 15
                color: Theme.negativeBright
            }
            AppText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                // The same in every language.
                text: dialog.dayType === "extension" ? "延期天数：" : "寄存天数："
                size: 15
                color: Theme.textDark
            }
            Rectangle {
                width: parent.width - label.width - unit.width - ScreenScale.w(30)
                height: parent.height
                radius: ScreenScale.w(4)
                color: Theme.white
                border.width: 1
                border.color: Theme.borderInput
                AppTextInput {
                    id: field
                    objectName: "customAccessDayInput"
                    anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: TextInput.AlignRight
                    inputMethodHints: Qt.ImhDigitsOnly
                    focus: true
                    clip: true
                    size: 15
                    color: Theme.textPrimary
                    onTextEdited: {
                        const kept = state.keptText(text)
                        if (kept !== text)
                            text = kept
                    }
                    Text {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: field.text.length === 0
                        text: qsTrId("access_input") + "(0-10000)"
                        font: field.font
                        color: Theme.textInputHint
                    }
                }
            }
            AppText {
                id: unit
                anchors.verticalCenter: parent.verticalCenter
                text: "天"
                size: 15
                color: Theme.textDark
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "customAccessDayCancel"
                text: qsTrId("cancel")
                onClicked: Dialogs.closeSelf(dialog)
            }
            DialogButton {
                objectName: "customAccessDayConfirm"
                filled: true
                text: qsTrId("queRen")
                onClicked: state.confirm(dialog, field.text)
            }
        }
    }
}
