import QtQuick
import Cashier.Kit

// One cell of the storage tables: a left-aligned text in the share `flex` of its row.
AppText {
    property real flex: 1
    property real totalFlex: 1
    property real rowWidth: 0
    property bool header: false
    width: rowWidth * flex / totalFlex
    leftPadding: ScreenScale.w(10)
    rightPadding: ScreenScale.w(4)
    verticalAlignment: Text.AlignVCenter
    // A header's title wraps rather than being cut; a value is cut at its cell's edge.
    wrapMode: header ? Text.WordWrap : Text.NoWrap
    elide: header ? Text.ElideNone : Text.ElideRight
    font.pixelSize: ScreenScale.w(header ? 13 : 12)
    font.bold: header
    color: header ? Theme.textPrimary : Theme.textSecondary
}
