import QtQuick
import Cashier.Kit
import Cashier.Member

// The recharge benefits of a member level, one rule a row: a grey label of fixed width and the
// value beside it. rows: level_view::rows, each {label, value}.
Column {
    id: view
    objectName: "levelView"
    property var rows: []
    spacing: ScreenScale.w(8)

    Repeater {
        model: view.rows
        delegate: Row {
            required property var modelData
            required property int index
            objectName: "levelRow_" + index
            width: view.width
            spacing: ScreenScale.w(8)
            AppText {
                width: ScreenScale.w(110)
                text: parent.modelData.label
                size: AppText.Caption
                color: Theme.textBodyHint
                elide: Text.ElideRight
            }
            AppText {
                objectName: "levelRowValue_" + parent.index
                width: parent.width - ScreenScale.w(118)
                text: parent.modelData.value
                size: AppText.Caption
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
        }
    }
}
