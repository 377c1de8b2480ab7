import QtQuick
import Cashier.Kit
import Cashier.Options
import Cashier.TempGoods

// The single-item remark of the temporary goods: the shop's presets as chips (six to a row) and
// one box for a typed remark, which a tap fills or offers to delete.
Column {
    id: remarkView
    objectName: "singleRemarkView"
    property QtObject logic: null
    readonly property real u: ScreenScale.factor
    spacing: 10 * u

    AppText {
        text: qsTrId("single_remark")
        font.pixelSize: 14 * remarkView.u
        font.bold: true
        color: Theme.textPrimary
    }
    Grid {
        id: chips
        columns: 6
        spacing: 18 * remarkView.u
        readonly property real chipWidth: (remarkView.width - 5 * spacing) / 6
        Repeater {
            model: remarkView.logic ? remarkView.logic.remarkPresets : []
            Item {
                id: chipCell
                objectName: "tempRemarkChip"
                required property var modelData
                width: chips.chipWidth
                height: chips.chipWidth / 2.3
                RemarkContainer {
                    anchors.fill: parent
                    remarkText: chipCell.modelData.remark
                    chosen: chipCell.modelData.chosen
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: remarkView.logic.updateRemark(chipCell.modelData.remark)
                }
            }
        }
    }
    Rectangle {
        id: customBox
        objectName: "tempCustomRemark"
        readonly property bool filled: remarkView.logic ? remarkView.logic.hasCustomRemark : false
        width: remarkView.width
        height: 34 * remarkView.u
        radius: 4 * remarkView.u
        color: filled ? Theme.selectedFillPale : Theme.white
        border.color: filled ? Theme.accent : Theme.borderLight
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 10 * remarkView.u
            anchors.right: parent.right
            anchors.rightMargin: 10 * remarkView.u
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: customBox.filled ? remarkView.logic.customRemark : qsTrId("pleaseEnterTheRemark")
            font.pixelSize: 13 * remarkView.u
            color: customBox.filled ? Theme.accent : Theme.textHint
        }
        MouseArea {
            anchors.fill: parent
            onClicked: customBox.filled ? remarkView.logic.askDeleteCustomRemark()
                                        : remarkView.logic.askCustomRemark(remarkView)
        }
    }
}
