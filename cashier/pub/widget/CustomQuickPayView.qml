import QtQuick
import Cashier.Kit

// The quick-pay panel: the quick methods in one or two rows and the last button ("more" or
// "goToPay"). Its layout and its taps are the controller's (CustomQuickPayState).
Column {
    id: panel
    objectName: "customQuickPayView"
    property QtObject quickPay: null
    // A preview (the quick-pay set-up page) draws the panel as a cart shows it in use, at full
    // strength, while its state (not enabled) keeps it from acting on taps.
    property bool preview: false
    readonly property real cellGap: ScreenScale.w(6)
    width: ScreenScale.w(panel.quickPay ? panel.quickPay.panelWidth : 266)
    spacing: ScreenScale.w(6)

    Rectangle {
        objectName: "quickPayTips"
        visible: panel.quickPay !== null && panel.quickPay.showTips
        width: panel.width
        // A hint too long for one line takes more, and the strip grows with it.
        height: Math.max(ScreenScale.w(30), tipsRow.height + ScreenScale.w(8))
        radius: ScreenScale.w(4)
        color: Theme.warningTint
        Row {
            id: tipsRow
            anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(4)
            AppIcon { id: tipsIcon; name: "assets/images/quick_pay_tips_icon.png"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: panel.width - ScreenScale.w(16) - tipsIcon.width - tipsRow.spacing
                wrapMode: Text.WordWrap
                // Japanese breaks between its words only.
                text: LineBreaks.keepKanaWhole(qsTrId("set_quick_pay_tips"))
                font.pixelSize: ScreenScale.w(10)
                color: Theme.warning
            }
        }
        // The pointer towards the panel.
        Rectangle {
            width: ScreenScale.w(8); height: width
            rotation: 45
            color: parent.color
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        }
    }
    Repeater {
        model: panel.quickPay ? panel.quickPay.rows : []
        delegate: Row {
            id: row
            required property var modelData
            required property int index
            objectName: "quickPayRow" + index
            spacing: panel.cellGap
            readonly property real cellWidth: (panel.width - panel.cellGap * (modelData.length - 1)) / modelData.length
            Repeater {
                model: row.modelData
                delegate: QuickPayItem {
                    required property var modelData
                    width: row.cellWidth
                    height: ScreenScale.w(panel.quickPay.itemHeight)
                    cell: modelData
                    active: panel.preview || panel.quickPay.enabled
                    onTapped: modelData.last ? panel.quickPay.tapLast() : panel.quickPay.tapMethod(modelData.index)
                }
            }
        }
    }
}
