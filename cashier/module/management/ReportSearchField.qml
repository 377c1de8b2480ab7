import QtQuick
import Cashier.Kit

// A name search field of a report title bar; its text lives in the given controller, and typing
// asks nothing: the query button applies it.
Rectangle {
    id: box
    property TextEditingController model: null
    property string hintKey: ""
    property alias input: textField

    width: ScreenScale.w(200)
    height: ScreenScale.w(40)
    radius: ScreenScale.w(6)
    border.width: 1
    border.color: textField.activeFocus ? Theme.accent : Theme.borderLight
    color: Theme.white
    AppTextInput {
        id: textField
        objectName: box.objectName + "Input"
        anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(12)
                  rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        clip: true
        size: AppText.Body
        color: Theme.textPrimary
        Text {
            anchors.fill: parent
            visible: textField.text.length === 0
            text: qsTrId(box.hintKey)
            elide: Text.ElideRight
            font: textField.font
            color: Theme.textHint
        }
    }
    TextControllerLink { field: textField; controller: box.model }
}
