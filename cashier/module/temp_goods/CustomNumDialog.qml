import QtQuick
import Cashier.Kit
import Cashier.TempGoods

// The keypad dialog of a typed price or quantity: the title with a close button, the typed text
// over a thin line, twelve keys and "queRen", which hands back exactly what was typed.
Item {
    id: dialog
    objectName: "customNumDialog"
    property string type: "0"
    property string value: ""
    property string title: ""
    readonly property real u: ScreenScale.factor

    implicitWidth: 383 * u
    implicitHeight: content.implicitHeight + 32 * u

    CustomNumDialogState {
        id: numState
        type: dialog.type
    }

    Column {
        id: content
        x: 16 * dialog.u
        y: 16 * dialog.u
        width: parent.width - 32 * dialog.u
        spacing: 14 * dialog.u

        Item {
            width: parent.width
            height: 28 * dialog.u
            AppText {
                objectName: "customNumTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.title
                font.pixelSize: 16 * dialog.u
                font.bold: true
                color: Theme.textStrong
            }
            Item {
                id: customNumClose
                // Esc and the back key in the dialog do what a tap here does.
                readonly property bool dialogCloseMark: true
                signal tapped()
                onTapped: Dialogs.closeSelf(dialog)
                objectName: "customNumClose"
                anchors.right: parent.right
                width: 28 * dialog.u
                height: parent.height
                AppIcon { anchors.centerIn: parent; name: "closed_icon"; size: 20 }
                MouseArea { anchors.fill: parent; onClicked: customNumClose.tapped() }
            }
        }

        Item {
            width: parent.width
            height: 44 * dialog.u
            AppText {
                objectName: "customNumInput"
                anchors.centerIn: parent
                text: numState.inputText
                font.pixelSize: 26 * dialog.u
                font.bold: true
                color: Theme.textStrong
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.borderLight
            }
        }

        Grid {
            columns: 3
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "del"]
                CustomKeyBoardBtn {
                    id: numKey
                    objectName: "customNumKey_" + modelData
                    required property string modelData
                    width: 101 * dialog.u + 6 * dialog.u
                    height: 48 * dialog.u + 6 * dialog.u
                    onTap: numKey.modelData === "del" ? numState.deleteId() : numState.setId(numKey.modelData)
                    AppText {
                        visible: numKey.modelData !== "del"
                        text: numKey.modelData
                        font.pixelSize: 20 * dialog.u
                        color: Theme.textStrong
                    }
                    AppIcon {
                        visible: numKey.modelData === "del"
                        name: "assets/images/keyboard_backspace_outlined.png"
                        size: 24
                    }
                }
            }
        }

        Rectangle {
            objectName: "customNumConfirm"
            width: parent.width
            height: 44 * dialog.u
            radius: 4 * dialog.u
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("queRen")
                font.pixelSize: 16 * dialog.u
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (numState.canConfirm) Dialogs.closeSelf(dialog, numState.inputText)
            }
        }
    }
}
