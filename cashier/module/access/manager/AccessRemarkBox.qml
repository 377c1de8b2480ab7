import QtQuick
import Cashier.Kit

// The remark of the take-out and clean-up dialogs: several lines, at most `maxLength` characters,
// a hint while empty and the count under it at the right ("12/50").
Item {
    id: box
    property string text: ""
    property int maxLength: 50
    property string hint: qsTrId("access_inputRemark")
    property real boxHeight: ScreenScale.w(61)
    property string inputName: "accessRemarkInput"
    property string counterName: "accessRemarkCounter"
    signal edited(string text)
    implicitHeight: frame.height + counter.implicitHeight + ScreenScale.w(4)

    Rectangle {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: box.boxHeight
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: Theme.borderLight
        color: Theme.white
        AppTextEdit {
            id: input
            objectName: box.inputName
            anchors { fill: parent; margins: ScreenScale.w(8) }
            wrapMode: TextEdit.Wrap
            size: 13
            color: Theme.textPrimary
            text: box.text
            onTextChanged: {
                if (length > box.maxLength) {
                    const kept = text.substring(0, box.maxLength)
                    text = kept
                    cursorPosition = kept.length
                    return
                }
                if (text !== box.text)
                    box.edited(text)
            }
            Text {
                anchors.fill: parent
                visible: input.length === 0
                text: box.hint
                font: input.font
                color: Theme.textHint
            }
        }
    }
    AppText {
        id: counter
        objectName: box.counterName
        anchors { right: parent.right; top: frame.bottom; topMargin: ScreenScale.w(4) }
        text: box.text.length + "/" + box.maxLength
        size: AppText.Caption
        color: Theme.textHint
    }
}
