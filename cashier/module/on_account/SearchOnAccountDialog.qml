import QtQuick
import Cashier.Kit
import Cashier.OnAccount

// The credit customer's search (type "1": digits of the mobile number) or password (type "2": six
// digits, shown as "*") on a keypad or the keyboard. Closes with the digits, the pay token, or none.
FocusScope {
    id: dialog
    objectName: "searchOnAccountDialog"
    required property string type
    required property bool isFromQuickMeal
    readonly property bool readsHardwareKeys: true
    readonly property alias searchState: search
    readonly property real _keyW: ScreenScale.w(92)
    readonly property real _keyH: ScreenScale.w(56)

    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    SearchOnAccountDialogState {
        id: search
        type: dialog.type
        isFromQuickMeal: dialog.isFromQuickMeal
    }
    Component.onCompleted: {
        search.start(dialog)
        keyListener.forceActiveFocus()
    }

    Item {
        id: keyListener
        objectName: "searchOnAccountKeys"
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => {
            event.accepted = search.handleKey(event.text, event.key === Qt.Key_Backspace ? "Backspace"
                : event.key === Qt.Key_Delete ? "Delete" : "")
        }
    }

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                objectName: "searchOnAccountTitle"
                anchors.centerIn: parent
                text: !search.isPassword ? qsTrId("credit_searchCrediter") : qsTrId("credit_passwordAuthentication")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "searchOnAccountClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: search.cancel()
            }
        }
        // The hint of the empty field takes a second line where it is long, and the field grows
        // with it; typed digits stay on one line, their start giving way to the newest.
        Rectangle {
            width: parent.width
            height: Math.max(ScreenScale.w(50), input.implicitHeight + ScreenScale.w(12))
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.accent
            AppText {
                id: input
                objectName: "searchOnAccountInput"
                anchors { fill: parent; leftMargin: ScreenScale.w(14); rightMargin: ScreenScale.w(14) }
                verticalAlignment: Text.AlignVCenter
                wrapMode: search.isEmpty ? Text.WordWrap : Text.NoWrap
                elide: search.isEmpty ? Text.ElideNone : Text.ElideLeft
                text: search.isEmpty ? (!search.isPassword ? qsTrId("credit_input4phone") : qsTrId("credit_input6password"))
                                     : search.shownText
                font.pixelSize: search.isEmpty ? ScreenScale.w(15) : ScreenScale.w(20)
                font.letterSpacing: search.isEmpty ? 0 : ScreenScale.w(2)
                color: search.isEmpty ? Theme.textInputEmpty : Theme.textDark
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Grid {
                columns: 3
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", ""]
                    CustomKeyBoardBtn {
                        id: key
                        required property string modelData
                        required property int index
                        objectName: modelData === "" ? "searchOnAccountBlank" + index : "searchOnAccountKey_" + modelData
                        width: dialog._keyW
                        height: dialog._keyH
                        onTap: if (modelData !== "") search.appendDigit(modelData)
                        KeypadLabel { text: key.modelData }
                    }
                }
            }
            Column {
                CustomKeyBoardBtn {
                    objectName: "searchOnAccountClear"
                    width: dialog._keyW
                    height: dialog._keyH * 2
                    onTap: search.clear()
                    KeypadLabel { text: qsTrId("clear"); font.pixelSize: ScreenScale.w(17); fitWidth: dialog._keyW - ScreenScale.w(14) }
                }
                CustomKeyBoardBtn {
                    objectName: "searchOnAccountDelete"
                    width: dialog._keyW
                    height: dialog._keyH * 2
                    onTap: search.removeLast()
                    AppIcon { name: "assets/images/keyboard_backspace_outlined.png"; size: 24 }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "searchOnAccountCancel"
                width: ScreenScale.w(170)
                text: qsTrId("cancel")
                onClicked: search.cancel()
            }
            DialogButton {
                objectName: "searchOnAccountDetermine"
                width: ScreenScale.w(170)
                filled: true
                enabled: !search.checking
                text: qsTrId("determine")
                onClicked: search.determine()
            }
        }
    }
}
