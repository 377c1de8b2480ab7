import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The keypad of the custom round-off amount: digits, ".", "00", backspace, clear and "determine".
Row {
    id: root
    property bool valid: false
    signal keyTapped(string key)
    signal deleteTapped()
    signal clearTapped()
    signal confirmTapped()

    readonly property real keySize: ScreenScale.w(60)
    spacing: ScreenScale.w(8)

    Grid {
        columns: 3
        spacing: ScreenScale.w(8)
        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "00"]
            delegate: Rectangle {
                required property string modelData
                objectName: "manualWipeKey_" + modelData
                width: ScreenScale.w(76)
                height: root.keySize
                radius: ScreenScale.w(4)
                color: Theme.surfacePage
                Text { anchors.centerIn: parent; text: parent.modelData; font.pixelSize: ScreenScale.w(20); color: Theme.textPrimary }
                MouseArea { anchors.fill: parent; onClicked: root.keyTapped(parent.modelData) }
            }
        }
    }
    Column {
        spacing: ScreenScale.w(8)
        Rectangle {
            objectName: "manualWipeKey_delete"
            width: ScreenScale.w(76)
            height: root.keySize
            radius: ScreenScale.w(4)
            color: Theme.surfacePage
            AppIcon { anchors.centerIn: parent; name: "assets/images/keyboard_backspace_outlined.png"; size: 24 }
            MouseArea { anchors.fill: parent; onClicked: root.deleteTapped() }
        }
        Rectangle {
            objectName: "manualWipeKey_clear"
            width: ScreenScale.w(76)
            height: root.keySize
            radius: ScreenScale.w(4)
            color: Theme.surfacePage
            Text { anchors.centerIn: parent; text: qsTrId("clear"); font.pixelSize: ScreenScale.w(16); color: Theme.textPrimary }
            MouseArea { anchors.fill: parent; onClicked: root.clearTapped() }
        }
        Rectangle {
            objectName: "manualWipeKey_determine"
            width: ScreenScale.w(76)
            height: root.keySize * 2 + ScreenScale.w(8)
            radius: ScreenScale.w(4)
            // The key always answers (an entry it refuses says why), so it never looks disabled;
            // a valid entry only makes it a little stronger.
            color: root.valid ? Theme.accent : Theme.accentDimmed
            Text {
                objectName: "manualWipeKeyDetermineLabel"
                anchors.centerIn: parent
                text: qsTrId("determine")
                font.pixelSize: ScreenScale.w(16)
                font.bold: root.valid
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: root.confirmTapped() }
        }
    }
}
