import QtQuick
import Cashier.Kit

// The handover explanation's seven texts: the odd ones are headings, the even ones their text.
Column {
    id: body
    spacing: ScreenScale.w(8)
    Repeater {
        model: 7
        delegate: Text {
            required property int index
            width: body.width
            wrapMode: Text.WordWrap
            text: qsTrId("change_shift_desc_" + (index + 1))
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(index % 2 === 0 ? 15 : 13)
            font.bold: index % 2 === 0
            color: index % 2 === 0 ? Theme.textPrimary : Theme.textSecondary
        }
    }
}
