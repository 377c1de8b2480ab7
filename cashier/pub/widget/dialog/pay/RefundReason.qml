import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.SellingCore

// The refund reason chooser: the shop's preset reasons as chips, and a field for another reason.
Column {
    id: root
    property QtObject reasonState: null
    spacing: ScreenScale.w(12)

    Flow {
        width: root.width
        spacing: ScreenScale.w(8)
        Repeater {
            model: root.reasonState ? root.reasonState.chips : []
            delegate: RemarkItem {
                required property var modelData
                required property int index
                objectName: "refundReasonChip" + index
                title: modelData.title
                selected: modelData.isSelect
                onTapped: root.reasonState.tapChip(index)
            }
        }
    }
    TextField {
        id: custom
        objectName: "refundReasonField"
        width: root.width
        height: ScreenScale.w(36)
        placeholderText: qsTrId("scan_pay_custom_refund_reason")
        font.pixelSize: ScreenScale.w(12)
        onTextEdited: if (root.reasonState) root.reasonState.typeReason(text)
        background: Rectangle {
            radius: ScreenScale.w(4)
            color: Theme.surfaceLight
            border.width: 1
            border.color: custom.activeFocus ? Theme.accent : Theme.borderLight
        }
    }
}
