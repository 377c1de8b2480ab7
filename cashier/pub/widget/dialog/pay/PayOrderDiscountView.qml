import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.SellingCore

// The shared body of the whole-order rate and reduction dialogs: title, display line, keypad,
// reason chips and field, and "cancel" / "determine".
Item {
    id: body
    property string title: ""
    property string display: ""
    property string reasonLabel: ""
    property QtObject logic: null
    property Component keypad
    signal determine()

    implicitWidth: ScreenScale.w(440)
    implicitHeight: column.implicitHeight + ScreenScale.w(24)

    MouseArea { anchors.fill: parent; onClicked: reasonField.focus = false }
    Column {
        id: column
        x: ScreenScale.w(20)
        y: ScreenScale.w(12)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(10)
        Item {
            width: parent.width
            height: ScreenScale.w(36)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: body.title
                font.pixelSize: ScreenScale.w(17)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "orderDiscountClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(body)
            }
        }
        // A hint too long for one line takes a second one, and the box grows with it.
        Rectangle {
            width: parent.width
            height: Math.max(ScreenScale.w(46), displayText.implicitHeight + ScreenScale.w(12))
            radius: ScreenScale.w(4)
            border.color: Theme.borderInput
            Text {
                id: displayText
                objectName: "orderDiscountDisplay"
                anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: body.display
                font.pixelSize: ScreenScale.w(18)
                color: Theme.textDark
            }
        }
        Loader {
            width: parent.width
            height: ScreenScale.w(200)
            sourceComponent: body.keypad
        }
        Row {
            spacing: ScreenScale.w(2)
            Text { text: "*"; color: Theme.negativeWarm; font.pixelSize: ScreenScale.w(14) }
            Text { text: body.reasonLabel; color: Theme.textDark; font.pixelSize: ScreenScale.w(14) }
        }
        Flow {
            width: parent.width
            spacing: ScreenScale.w(8)
            Repeater {
                model: body.logic ? body.logic.reasonList : []
                DiscountsReasonButton {
                    required property var modelData
                    required property int index
                    objectName: "orderDiscountReason" + index
                    text: modelData.remark
                    selected: modelData.selected
                    onTapped: body.logic.chooseChip(index)
                }
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(38)
            radius: ScreenScale.w(4)
            border.color: Theme.borderInput
            TextInput {
                id: reasonField
                objectName: "orderDiscountReasonField"
                anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: ScreenScale.w(14)
                onTextEdited: body.logic.reason = text
                onActiveFocusChanged: if (activeFocus) body.logic.reason = text
                Text {
                    visible: reasonField.text === ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("customReason")
                    color: Theme.textHint
                    font.pixelSize: ScreenScale.w(14)
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "orderDiscountCancel"
                width: ScreenScale.w(150)
                text: qsTrId("cancel")
                onClicked: { reasonField.focus = false; Dialogs.closeSelf(body) }
            }
            DialogButton {
                objectName: "orderDiscountDetermine"
                width: ScreenScale.w(150)
                filled: true
                text: qsTrId("determine")
                onClicked: { reasonField.focus = false; body.determine() }
            }
        }
    }
}
