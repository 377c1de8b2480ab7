import QtQuick
import Cashier.Kit

// The dark grey label of a custom keypad key.
Text {
    font.family: "Noto Sans CJK SC"
    font.pixelSize: ScreenScale.w(20)
    color: "#333333"
}
