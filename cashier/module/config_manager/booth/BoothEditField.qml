import QtQuick
import Cashier.Kit

// One labelled field of a stall editor: the label (its key's text and "：") above the control,
// which the caller puts inside.
Column {
    id: field
    property string labelKey: ""
    default property alias content: holder.data

    spacing: ScreenScale.w(6)

    AppText {
        width: field.width
        text: qsTrId("label_colon").arg(qsTrId(field.labelKey))
        elide: Text.ElideRight
        size: AppText.Body
        color: Theme.textPrimary
    }
    Item {
        id: holder
        width: field.width
        height: ScreenScale.w(36)
    }
}
