import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The shared body of the cancel-the-order and close-order dialogs: title, question, the reason
// chips and field, "cancel" and "determine".
Rectangle {
    id: root
    property QtObject logic: null
    property string namePrefix: "cancelOrder"
    signal confirmed()

    implicitWidth: ScreenScale.w(475)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    color: Theme.white
    radius: ScreenScale.w(10)

    // A tap anywhere else in the dialog takes the focus from the field.
    MouseArea { anchors.fill: parent; onClicked: reasons.dropFocus() }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.centerIn: parent
                text: qsTrId("cancelOrder")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: root.namePrefix + "Close"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Text {
            width: parent.width
            text: qsTrId("areYouSureYouWantToCancelTheOrder")
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textPrimary
        }
        Row {
            Text { text: "*"; color: Theme.negativeBright; font.pixelSize: ScreenScale.w(14) }
            Text { text: qsTrId("label_colon").arg(qsTrId("reasonForCancellation")); color: Theme.textPrimary; font.pixelSize: ScreenScale.w(14) }
        }
        ReasonChipsField {
            id: reasons
            width: parent.width
            choice: root.logic
            namePrefix: root.namePrefix
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: root.namePrefix + "Cancel"
                width: ScreenScale.w(150)
                text: qsTrId("cancel")
                onClicked: { reasons.dropFocus(); Dialogs.closeSelf(root) }
            }
            DialogButton {
                objectName: root.namePrefix + "Confirm"
                width: ScreenScale.w(150)
                filled: true
                text: qsTrId("determine")
                onClicked: root.confirmed()
            }
        }
    }
}
