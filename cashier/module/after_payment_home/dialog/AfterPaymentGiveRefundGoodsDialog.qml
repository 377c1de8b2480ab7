import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The reason of a gift or return at the checkout: the heading with a close icon, the required
// label, the shop's preset reasons as chips, a custom reason field, "cancel" and "determine". A
// chosen chip wins over typed text; with neither, "determine" refuses with a toast.
Rectangle {
    id: root
    objectName: "afterPaymentGiveRefundGoodsDialog"

    // Translated by the caller.
    property string title: ""
    property string reasonLabel: ""
    // The caller's preset records (their marks are the choice).
    property var reasons

    implicitWidth: ScreenScale.w(500)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    color: Theme.white
    radius: ScreenScale.w(10)

    AfterPaymentGiveRefundGoodsDialogState {
        id: reasonState
    }
    Component.onCompleted: if (root.reasons !== undefined) reasonState.reasons = root.reasons

    MouseArea { anchors.fill: parent; onClicked: field.focus = false }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                objectName: "reasonDialogTitle"
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(60)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.title
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "reasonDialogClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Row {
            Text { text: "*"; color: Theme.negativeBright; font.pixelSize: ScreenScale.w(14) }
            Text {
                objectName: "reasonDialogLabel"
                text: root.reasonLabel
                color: Theme.textPrimary
                font.pixelSize: ScreenScale.w(14)
            }
        }
        Flow {
            visible: reasonState.reasonTexts.length > 0
            width: parent.width
            spacing: ScreenScale.w(12)
            Repeater {
                model: reasonState.reasonTexts
                delegate: DiscountsReasonButton {
                    required property int index
                    required property string modelData
                    objectName: "reasonChip" + index
                    width: Math.max(implicitWidth, ScreenScale.w(80))
                    text: modelData
                    selected: reasonState.checkedIndex === index
                    onTapped: { field.focus = false; reasonState.tapReason(index) }
                }
            }
        }
        Text {
            text: qsTrId("customReason")
            color: Theme.textPrimary
            font.pixelSize: ScreenScale.w(14)
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(80)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: field.activeFocus ? Theme.accent : Theme.borderLight
            TextEdit {
                id: field
                objectName: "reasonDialogField"
                anchors { fill: parent; margins: ScreenScale.w(10) }
                wrapMode: TextEdit.Wrap
                clip: true
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textPrimary
                onTextChanged: reasonState.textEdited(text)
                Text {
                    visible: field.text.length === 0
                    text: qsTrId("pleaseEnterTheReason")
                    color: Theme.textPlaceholder
                    font.pixelSize: ScreenScale.w(13)
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "reasonDialogCancel"
                width: ScreenScale.w(120)
                text: qsTrId("cancel")
                onClicked: { field.focus = false; Dialogs.closeSelf(root) }
            }
            DialogButton {
                objectName: "reasonDialogConfirm"
                width: ScreenScale.w(120)
                filled: true
                text: qsTrId("determine")
                onClicked: {
                    var reason = reasonState.confirm()
                    if (reason !== undefined && reason !== null)
                        Dialogs.closeSelf(root, reason)
                }
            }
        }
    }
}
