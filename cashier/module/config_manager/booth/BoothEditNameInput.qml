import QtQuick
import Cashier.Kit

// The stall name input of the editors: one line, at most 100 characters, bound both ways to the
// controller's name text.
Rectangle {
    id: box
    property TextEditingController controller: null

    anchors.fill: parent
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: input.activeFocus ? Theme.accent : Theme.borderLight

    AppTextInput {
        id: input
        objectName: "boothEditNameInput"
        anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: parent.right; rightMargin: ScreenScale.w(10)
                  verticalCenter: parent.verticalCenter }
        maximumLength: 100
        clip: true
        size: AppText.Body
        color: Theme.textPrimary
        Text {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            visible: input.text === ""
            text: qsTrId("dangKou_enterStallsNameHint")
            elide: Text.ElideRight
            font: input.font
            color: Theme.textPlaceholder
        }
    }
    TextControllerLink {
        field: input
        controller: box.controller
    }
}
