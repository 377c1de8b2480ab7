import QtQuick
import Cashier.Kit
import Cashier.Member

// The member's pay password: six digits from the on-screen keypad (shown by a tap on the password
// box) or the keyboard, masked unless the eye is open; "verification" has the server check them.
// Closes with true once checked, with false from the close icon.
FocusScope {
    id: dialog
    objectName: "memberPasswordDialog"

    required property string memberId
    required property MemberPasswordLogic logic
    readonly property bool readsHardwareKeys: true

    width: ScreenScale.w(480)
    height: column.height

    Component.onCompleted: keyListener.forceActiveFocus()
    Connections {
        target: dialog.logic
        function onVerified(accepted) { if (accepted) Dialogs.closeSelf(dialog, true) }
    }

    // A tap outside the password box and the keys hides the keypad.
    MouseArea {
        anchors.fill: parent
        onClicked: if (dialog.logic) dialog.logic.keypadShown = false
    }
    Item {
        id: keyListener
        objectName: "memberPasswordKeys"
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => {
            event.accepted = dialog.logic ? dialog.logic.handleKey(event.text, event.key === Qt.Key_Backspace
                ? "Backspace" : event.key === Qt.Key_Delete ? "Delete" : "") : false
        }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(52)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("member_verification")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "memberPasswordClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog, false)
            }
        }

        Rectangle {
            objectName: "memberPasswordBox"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: ScreenScale.w(48)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.borderLight
            MouseArea {
                anchors.fill: parent
                onClicked: if (dialog.logic) dialog.logic.keypadShown = true
            }
            AppText {
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("card_password")
                size: AppText.Body
                color: Theme.textPrimary
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(10)
                AppText {
                    objectName: "memberPasswordText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.logic ? dialog.logic.shownPassword : ""
                    size: AppText.Emphasis
                    font.letterSpacing: ScreenScale.w(3)
                    color: Theme.textPrimary
                }
                AppIcon {
                    objectName: "memberPasswordEye"
                    anchors.verticalCenter: parent.verticalCenter
                    name: dialog.logic && !dialog.logic.hidden ? "assets/images/member_password_show.png"
                                                               : "assets/images/member_password_hidden.png"
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: if (dialog.logic) dialog.logic.changePasswordHidden()
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: dialog.logic && dialog.logic.keypadShown ? ScreenScale.w(12) : ScreenScale.w(60)
        }

        Item {
            width: parent.width
            height: Math.max(pad.visible ? pad.height : 0, verify.height) + ScreenScale.w(20)
            CustomNumKeyboardDialog {
                id: pad
                x: ScreenScale.w(24)
                width: ScreenScale.w(270)
                height: ScreenScale.w(200)
                visible: dialog.logic ? dialog.logic.keypadShown : false
                onDigit: (value) => dialog.logic.changPassword(value)
                onDeletePressed: dialog.logic.deleteLast()
            }
            Rectangle {
                id: verify
                objectName: "memberPasswordVerify"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(24)
                anchors.bottom: parent.bottom
                anchors.bottomMargin: ScreenScale.w(20)
                width: ScreenScale.w(140)
                height: ScreenScale.w(42)
                radius: ScreenScale.w(6)
                readonly property bool ready: dialog.logic ? dialog.logic.length === 6 : false
                color: ready ? Theme.accent : Theme.borderStrong
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("verification")
                    size: 15
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.logic) dialog.logic.verify(dialog.memberId)
                }
            }
        }
    }
}
