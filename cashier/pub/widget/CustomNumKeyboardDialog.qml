import QtQuick
import Cashier.Kit

// A small digit pad that keeps no text: every tap goes to its owner (the pay-password dialog).
Item {
    id: pad
    objectName: "customNumKeyboardDialog"

    signal digit(string value)
    signal deletePressed()

    implicitWidth: ScreenScale.w(240)
    implicitHeight: ScreenScale.w(200)

    Grid {
        anchors.fill: parent
        columns: 3
        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "delete"]
            delegate: Rectangle {
                required property string modelData
                objectName: "digitPadKey_" + (modelData === "" ? "blank" : modelData)
                width: pad.width / 3
                height: pad.height / 4
                color: tap.pressed && modelData !== "" ? Theme.surfaceGrey : Theme.white
                border.width: 1
                border.color: Theme.borderLight
                AppText {
                    anchors.centerIn: parent
                    visible: parent.modelData !== "delete"
                    text: parent.modelData
                    font.pixelSize: parent.height * 0.4
                    color: Theme.textPrimary
                }
                AppIcon {
                    anchors.centerIn: parent
                    visible: parent.modelData === "delete"
                    name: "assets/images/keyboard_backspace_outlined.png"
                    width: parent.height * 0.45
                    height: width
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: {
                        if (parent.modelData === "delete")
                            pad.deletePressed()
                        else if (parent.modelData !== "")
                            pad.digit(parent.modelData)
                    }
                }
            }
        }
    }
}
