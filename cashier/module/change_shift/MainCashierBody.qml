import QtQuick
import Cashier.Kit

// The handover explanation's seven texts: the odd ones are headings, the even ones their text.
Column {
    id: body
    spacing: ScreenScale.w(8)
    Repeater {
        model: ["change_shift_desc_1", "change_shift_desc_2", "change_shift_desc_3", "change_shift_desc_4",
                "change_shift_desc_5", "change_shift_desc_6", "change_shift_desc_7"]
        delegate: AppText {
            required property int index
            required property string modelData
            width: body.width
            wrapMode: Text.WordWrap
            text: qsTrId(modelData)
            font.pixelSize: ScreenScale.w(index % 2 === 0 ? 15 : 13)
            font.bold: index % 2 === 0
            color: index % 2 === 0 ? Theme.textPrimary : Theme.textSecondary
        }
    }
}
