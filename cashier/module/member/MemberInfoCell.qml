import QtQuick
import Cashier.Kit
import Cashier.Member

// One cell of the member's registration rows: the label with ":" and the value, kept inside the
// cell (a long value ends in "…"; a label never takes more than most of the cell).
Item {
    id: cell
    property string label: ""
    property string value: ""
    property string cellName: ""
    objectName: cellName
    implicitHeight: valueText.implicitHeight

    AppText {
        id: labelText
        width: Math.min(implicitWidth, cell.width * 0.62)
        anchors.verticalCenter: parent.verticalCenter
        text: cell.label === "" ? "" : cell.label + ":"
        size: AppText.Caption
        color: Theme.textBodyHint
        elide: Text.ElideRight
    }
    AppText {
        id: valueText
        objectName: cell.cellName + "Value"
        x: labelText.width + ScreenScale.w(4)
        width: Math.max(0, cell.width - x - ScreenScale.w(8))
        anchors.verticalCenter: parent.verticalCenter
        text: cell.value
        size: AppText.Caption
        color: Theme.textPrimary
        elide: Text.ElideRight
    }
}
