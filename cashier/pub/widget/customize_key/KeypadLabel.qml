import QtQuick
import Cashier.Kit

// The dark grey label of a custom keypad key.
Text {
    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(20)
    color: Theme.textPrimary
}
