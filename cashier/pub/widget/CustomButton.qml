import QtQuick
import Cashier.Kit

// A selectable tag: small bold text in an outlined, rounded box; blue when selected.
Rectangle {
    id: tag
    property string text: ""
    property bool selected: false
    property int alignment: Qt.AlignLeft | Qt.AlignVCenter
    signal tapped()

    // A pixel of slack over the text's own width: laid out at exactly its natural width, a text
    // can come out a fraction wider once its glyphs are placed and would lose its end to the
    // elide. The elide is for a row too narrow for the tag, never for the tag's own size.
    implicitWidth: Math.ceil(label.implicitWidth + 1) + ScreenScale.w(24)
    implicitHeight: ScreenScale.w(32)
    radius: ScreenScale.w(4)
    color: selected ? Theme.selectedFill : Theme.white
    border.width: 1
    border.color: selected ? Theme.accentBright : Theme.borderStrong

    AppText {
        id: label
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(12)
        anchors.rightMargin: ScreenScale.w(12)
        horizontalAlignment: tag.alignment & Qt.AlignHCenter ? Text.AlignHCenter
                           : tag.alignment & Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: tag.text
        size: AppText.Caption
        font.bold: true
        color: tag.selected ? Theme.accentBright : Theme.textPrimary
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tag.tapped()
    }
}
