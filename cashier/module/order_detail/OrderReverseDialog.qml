import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The reason dialog of a reverse settlement: the reasons as chips (the first chosen), a reason of
// one's own, and cancel / confirm. A typed reason unchooses the chips; clearing it chooses the
// first again.
Rectangle {
    id: dialog
    objectName: "orderReverseDialog"
    readonly property real u: ScreenScale.factor
    required property string busiOrderId
    required property string checkoutType
    readonly property alias reverseState: reverseState
    readonly property real pad: 20 * u

    implicitWidth: 496 * u
    implicitHeight: content.implicitHeight + 2 * pad
    radius: 15 * u
    color: Theme.white

    OrderReverseDialogState { id: reverseState }
    Component.onCompleted: reverseState.start(dialog, dialog.busiOrderId, dialog.checkoutType)

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: dialog.pad }
        spacing: 14 * dialog.u

        Item {
            width: parent.width
            height: 30 * dialog.u
            AppText {
                objectName: "reverseTitle"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("reverse_confirm_order_title")
                font.pixelSize: 18 * dialog.u
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "reverseClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 20
                u: dialog.u
                onTapped: reverseState.closeTapped()
            }
        }
        Row {
            spacing: 2 * dialog.u
            AppText {
                text: "*"
                font.pixelSize: 15 * dialog.u
                color: Theme.negativeBright
            }
            AppText {
                objectName: "reverseReasonTips"
                text: qsTrId("reverse_order_reason_tips")
                font.pixelSize: 15 * dialog.u
                color: Theme.textPrimary
            }
        }
        // Chips 11 units apart in a row, rows 6 units apart: each cell carries its gaps.
        Flow {
            width: parent.width + 11 * dialog.u
            Repeater {
                model: reverseState.reasonTexts
                delegate: Item {
                    id: cell
                    required property int index
                    required property string modelData
                    readonly property bool chosen: reverseState.selectedIndex === index
                    width: chip.width + 11 * dialog.u
                    height: chip.height + 6 * dialog.u
                    Rectangle {
                        id: chip
                        objectName: "reverseReason" + cell.index
                        width: Math.min(Math.max(150 * dialog.u, label.implicitWidth + 24 * dialog.u), content.width)
                        height: 45 * dialog.u
                        radius: 4 * dialog.u
                        color: cell.chosen ? Theme.selectedFill : Theme.white
                        border.width: 1
                        border.color: cell.chosen ? Theme.accent : Theme.borderLight
                        AppText {
                            id: label
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 16 * dialog.u)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: cell.modelData
                            font.pixelSize: 14 * dialog.u
                            color: cell.chosen ? Theme.accent : Theme.textSecondary
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: reverseState.tapReason(cell.index)
                        }
                    }
                }
            }
        }
        AppText {
            objectName: "reverseCustomTitle"
            text: qsTrId("reverse_order_custom_reason_title")
            font.pixelSize: 15 * dialog.u
            color: Theme.textPrimary
        }
        Rectangle {
            width: parent.width
            height: 90 * dialog.u
            radius: 4 * dialog.u
            border.width: 1
            border.color: custom.activeFocus ? Theme.accent : Theme.borderLight
            AppTextEdit {
                id: custom
                objectName: "reverseCustomReason"
                anchors { fill: parent; margins: 10 * dialog.u }
                wrapMode: TextEdit.Wrap
                clip: true
                font.pixelSize: 14 * dialog.u
                color: Theme.textPrimary
                onTextChanged: reverseState.customTextEdited(text)
                AppText {
                    visible: custom.text.length === 0
                    text: qsTrId("reverse_order_custom_reason_tips")
                    font.pixelSize: 14 * dialog.u
                    color: Theme.textPlaceholder
                }
            }
        }
        Item {
            width: parent.width
            height: buttons.height
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 16 * dialog.u
                DialogButton {
                    objectName: "reverseCancel"
                    width: 110 * dialog.u
                    text: qsTrId("cancel")
                    onClicked: reverseState.closeTapped()
                }
                DialogButton {
                    objectName: "reverseConfirm"
                    width: 110 * dialog.u
                    filled: true
                    text: qsTrId("determine")
                    onClicked: reverseState.confirmTapped()
                }
            }
        }
    }
}
