import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The discounts an operation would make lose effect, and whether to go on.
Rectangle {
    id: root
    objectName: "discountConflictDialog"
    // The names; a caller with one name may give it as `name`.
    required property var names
    required property string name

    implicitWidth: ScreenScale.w(475)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    color: Theme.white
    radius: ScreenScale.w(15)

    DiscountConflictState {
        id: conflictState
        names: root.names && root.names.length > 0 ? root.names : (root.name.length > 0 ? [root.name] : [])
    }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.centerIn: parent
                text: qsTrId("discountConflictReminder")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "discountConflictClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root, false)
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Text {
            width: parent.width
            text: qsTrId("discountConflictReminderTips")
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textPrimary
        }
        Repeater {
            model: conflictState.lines
            delegate: Text {
                required property string modelData
                required property int index
                objectName: "discountConflictLine" + index
                width: body.width
                text: modelData
                wrapMode: Text.Wrap
                font.pixelSize: ScreenScale.w(13)
                color: Theme.negativeBright
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton { objectName: "discountConflictCancel"; width: ScreenScale.w(150); text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root, false) }
            DialogButton { objectName: "discountConflictConfirm"; width: ScreenScale.w(150); filled: true; text: qsTrId("determine"); onClicked: Dialogs.closeSelf(root, true) }
        }
    }
}
