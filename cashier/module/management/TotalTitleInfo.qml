import QtQuick
import Cashier.Kit

// A report tab's totals band: an information icon and one text of label and value pairs, the
// values in the accent colour.
Rectangle {
    id: band
    objectName: "reportTotals"
    // [{label, value}], each label with its colon.
    property var pairs: []
    // 0: as many lines as the text needs.
    property int maximumLines: 0

    implicitHeight: Math.max(ScreenScale.w(44), totalsText.implicitHeight + ScreenScale.w(20))
    color: Theme.accentTint

    AppIcon {
        id: info
        anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        name: "assets/images/tishi_icon.png"
        size: 16
        tint: Theme.accent
    }
    AppText {
        id: totalsText
        objectName: "reportTotalsText"
        anchors { left: info.right; leftMargin: ScreenScale.w(8); right: parent.right; rightMargin: ScreenScale.w(16)
                  verticalCenter: parent.verticalCenter }
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        maximumLineCount: band.maximumLines > 0 ? band.maximumLines : 1000
        elide: Text.ElideRight
        size: AppText.Body
        color: Theme.textPrimary
        function escaped(s) { return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
        text: band.pairs.map(function(p) {
            return escaped(p.label) + "<font color=\"" + Theme.accent + "\">" + escaped(p.value) + "</font>"
        }).join("&nbsp;&nbsp;&nbsp;&nbsp;")
    }
}
