import QtQuick
import Cashier.Kit

// The side column of the give and reduction keypads: clear (sends "commit"), then backspace.
Column {
    id: side
    required property var keypadStat
    property string namePrefix: "keypad"
    property real cornerRadius: ScreenScale.w(8)

    CustomKbBtn {
        objectName: side.namePrefix + "_clear"
        btnWidth: side.width
        btnHeight: side.height / 2
        topRightRadius: side.cornerRadius
        onTap: side.keypadStat.onCommitChange()
        KeypadLabel { text: qsTrId("clear"); fitWidth: side.width - ScreenScale.w(8) }
    }
    CustomKbBtn {
        objectName: side.namePrefix + "_del"
        btnWidth: side.width
        btnHeight: side.height / 2
        bottomRightRadius: side.cornerRadius
        onTap: side.keypadStat.onDeleteChange()
        AppIcon { name: "assets/images/keyboard_backspace_outlined.png"; size: 26 }
    }
}
