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
            Text {
                width: ScreenScale.w(110)
                text: parent.modelData.label
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(12)
                color: Theme.textBodyHint
                elide: Text.ElideRight
            }
            Text {
                objectName: "levelRowValue_" + parent.index
                width: parent.width - ScreenScale.w(118)
                text: parent.modelData.value
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(12)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
        }
    }
}
