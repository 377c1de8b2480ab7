import QtQuick
import Cashier.Kit

// A line of the Douyin guide: plain, bold, or small and grey.
AppText {
    property bool bold: false
    property bool small: false
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.WordWrap
    font.pixelSize: ScreenScale.w(small ? 12 : 14)
    font.bold: bold
    color: small ? Theme.textSecondary : Theme.textPrimary
}
