import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// A shift's detail page ("/changeShiftMingDetail"): the blue title bar with the way back, the
// shift's head and figures, the warnings about refunds that touch the shift and, at the bottom,
// the handover of a running shift or the reprint of a handed-over one.
Item {
    id: page
    objectName: "changeShiftMingDetail"
    property ChangeShiftMingDetailLogic logic: Controllers.find("ChangeShiftMingDetailLogic")
    property var tips: []

    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: if (logic) logic.onInit(Navigator.arguments)
    Connections {
        target: page.logic
        function onUpdated(id) { if (id === "shiftRefundOrderStatistics") page.tips = page.logic.refundTips() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    Rectangle {
        id: bar
        width: page.width
        height: ScreenScale.w(56)
        color: Theme.accentDeep
        Row {
            objectName: "changeShiftDetailBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(8)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/return_icon.png"
                size: 20
                tint: Theme.white
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("change_shifts_detail")
                size: AppText.Title
                font.bold: true
                color: Theme.white
            }
            TapHandler { onTapped: Navigator.pop() }
        }
    }
    Flickable {
        objectName: "changeShiftDetailBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: warnings.top }
        clip: true
        contentHeight: body.height + ScreenScale.w(32)
        Column {
            id: body
            x: ScreenScale.w(16)
            y: ScreenScale.w(16)
            width: parent.width - 2 * x
            spacing: ScreenScale.w(16)
            Rectangle {
                width: parent.width
                height: head.height + ScreenScale.w(40)
                radius: ScreenScale.w(8)
                color: Theme.white
                ShiftTitleView {
                    id: head
                    x: ScreenScale.w(24)
                    y: ScreenScale.w(20)
                    width: parent.width - 2 * x
                    logic: page.logic
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }
            MingAmountDataView {
                width: parent.width
                logic: page.logic
            }
            MingCountDataView {
                width: parent.width
                logic: page.logic
            }
        }
    }
    Rectangle {
        id: warnings
        objectName: "refundWarnings"
        anchors { left: parent.left; right: parent.right; bottom: bottomBar.top }
        visible: page.tips.length > 0
        height: visible ? tipColumn.height + ScreenScale.w(16) : 0
        color: Theme.warningTintStrong
        Column {
            id: tipColumn
            x: ScreenScale.w(16)
            y: ScreenScale.w(8)
            width: parent.width - 2 * x
            spacing: ScreenScale.w(6)
            Repeater {
                model: page.tips
                delegate: Row {
                    required property int index
                    required property var modelData
                    spacing: ScreenScale.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/access_manager_takeout_warn_icon.png"
                        size: 16
                    }
                    AppText {
                        objectName: "refundWarning_" + parent.index
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.text
                        size: AppText.Body
                        color: Theme.warning
                    }
                    AppText {
                        objectName: "refundWarningLink_" + parent.index
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("see_detail")
                        size: AppText.Body
                        font.underline: true
                        color: Theme.accent
                        TapHandler { onTapped: page.logic.openRefundOrders(parent.parent.index) }
                    }
                }
            }
        }
    }
    Rectangle {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(72)
        color: Theme.white
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            anchors { fill: parent; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
            visible: page.logic !== null && page.logic.handedOver
            ShiftCardButton {
                objectName: "reprintShiftButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: qsTrId("printer_shift_again")
                enabled: page.logic !== null && !page.logic.busy
                onTapped: page.logic.reprint()
            }
        }
        Item {
            anchors { fill: parent; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
            visible: page.logic !== null && !page.logic.handedOver
            ShiftCardButton {
                objectName: "openDrawerButton"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("openDrawer")
                filled: false
                onTapped: page.logic.openDrawer()
            }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(24)
                CustomCheckBox {
                    objectName: "printShiftTicketBox"
                    anchors.verticalCenter: parent.verticalCenter
                    initialValue: true
                    label: qsTrId("printer_shifts_order")
                    labelBold: false
                    onChanged: (value) => page.logic.changepPrintChangeTicket(value)
                }
                ShiftCardButton {
                    objectName: "handoverButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("change_shifts")
                    enabled: page.logic !== null && page.logic.canHandover && !page.logic.busy
                    onTapped: page.logic.handover()
                }
            }
        }
    }
}
