import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The reason chips and the custom-reason field of the cancel, close-order and free-order dialogs,
// bound to their reason controller.
Column {
    id: root
    property QtObject choice: null
    // Prefix of the items' object names.
    property string namePrefix: "reason"
    property alias fieldText: field.text
    spacing: ScreenScale.w(12)

    function dropFocus() { field.focus = false }

    Connections {
        target: root.choice
        function onDropFocus() { root.dropFocus() }
    }

    Flow {
        width: parent.width
        spacing: ScreenScale.w(17)
        Repeater {
            model: root.choice ? root.choice.reasonTexts : []
            delegate: DiscountsReasonButton {
                required property int index
                required property string modelData
                objectName: root.namePrefix + "Chip" + index
                text: modelData
                selected: root.choice !== null && root.choice.reason === modelData
                onTapped: root.choice.changeReason(modelData)
            }
        }
    }
    Rectangle {
        width: ScreenScale.w(275)
        height: ScreenScale.w(45)
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: field.activeFocus ? Theme.accent : Theme.borderLight
        TextInput {
            id: field
            objectName: root.namePrefix + "Field"
            anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
            onTextEdited: if (root.choice) root.choice.textEdited(text)
            onActiveFocusChanged: if (activeFocus && root.choice) root.choice.fieldFocused(text)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: field.text.length === 0
                text: qsTrId("customReason")
                color: Theme.textPlaceholder
                font.pixelSize: ScreenScale.w(13)
            }
        }
    }
}
