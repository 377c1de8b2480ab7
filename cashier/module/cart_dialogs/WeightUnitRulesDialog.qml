import QtQuick
import QtQuick.Controls
import Cashier.CartDialogs
import Cashier.Kit

// How many grams make one unit of a goods unit: digits only, saved on the server, then handed
// back as a number.
Item {
    id: root
    objectName: "weightUnitRulesDialog"
    required property string unitId
    required property string unitName

    implicitWidth: ScreenScale.w(474)
    implicitHeight: content.implicitHeight + ScreenScale.w(48)

    WeightUnitRulesDialogState {
        id: dialogState
        unitId: root.unitId
        unitName: root.unitName
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(24) }
        spacing: ScreenScale.w(16)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/attention_icon.png"
            size: 57
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("dialog_supplementUnitTips")
            color: Theme.textPrimary
            font.pixelSize: ScreenScale.w(15)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(6)
            Text {
                objectName: "weightUnitRulesLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: "1" + root.unitName + "= "
                color: Theme.textPrimary
                font.pixelSize: ScreenScale.w(15)
            }
            TextField {
                id: input
                objectName: "weightUnitRulesInput"
                width: ScreenScale.w(105)
                height: ScreenScale.w(34)
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                placeholderText: qsTrId("dialog_pleaseInput")
                font.pixelSize: ScreenScale.w(14)
                onTextEdited: {
                    const kept = dialogState.filter(text)
                    if (kept !== text)
                        text = kept
                }
                Component.onCompleted: forceActiveFocus()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("dialog_g")
                color: Theme.textPrimary
                font.pixelSize: ScreenScale.w(15)
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton { objectName: "weightUnitRulesCancel"; dialogCancel: true; text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton {
                objectName: "weightUnitRulesConfirm"
                filled: true
                text: qsTrId("determine")
                onClicked: {
                    input.focus = false
                    dialogState.confirm(input.text, root)
                }
            }
        }
    }
}
