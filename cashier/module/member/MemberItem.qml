import QtQuick
import Cashier.Kit
import Cashier.Member

// One member of the selection list: the phone line and the name line.
Column {
    id: item
    required property string phoneLabel
    required property string phone
    required property string nameLabel
    required property string name

    spacing: ScreenScale.w(6)
    Repeater {
        model: [item.phoneLabel + ":" + item.phone, item.nameLabel + ":" + item.name]
        delegate: AppText {
            required property string modelData
            text: modelData
            size: AppText.Body
            color: Theme.textPrimary
            elide: Text.ElideRight
            width: item.width
        }
    }
}
