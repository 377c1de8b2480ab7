import QtQuick
import Cashier.Access
import Cashier.Kit

// Taking stored goods out: the lines with something left, each with its tick and count stepper,
// the waiter, a remark and the print choice. Confirm sends the ticked lines; the dialog closes on
// success and its opener clears the ticks, the waiter and the remark.
Item {
    id: dialog
    objectName: "accessTakeoutGoodsView"
    readonly property AccessManagerMainLogic manager: Controllers.find("AccessManagerMainLogic")
    property int revision: 0
    readonly property var rows: revision >= 0 && manager ? manager.takeOutRows() : []
    readonly property real _margin: ScreenScale.w(20)
    // Wide enough for each column title in either language.
    readonly property var flexes: [82, 118, 120, 80]
    readonly property real _rowW: width - 2 * _margin

    implicitWidth: ScreenScale.w(441)
    implicitHeight: Math.min(Math.max(ScreenScale.w(revision >= 0 && manager ? manager.getTakeOutGoodsViewHeight() : 300),
                                      content.implicitHeight + 2 * _margin),
                             (Dialogs.screenHeight > 0 ? Dialogs.screenHeight : ScreenScale.w(1080)) - ScreenScale.w(100))
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Connections {
        target: dialog.manager
        function onUpdated(id) {
            if (id === "takeOutGoodsRefresh") {
                dialog.revision++
                selectAll.checked = dialog.manager.takeOutAllSelected()
            }
        }
        function onTakeOutSucceeded() { Dialogs.closeSelf(dialog, true) }
    }

    function cellW(i) { return _rowW * flexes[i] / 400 }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * dialog._margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            x: dialog._margin
            y: dialog._margin
            width: dialog._rowW
            spacing: ScreenScale.w(10)
            Item {
                width: parent.width
                height: ScreenScale.w(28)
                AppText {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: qsTrId("access_takeOutProduct")
                    size: 17
                    font.bold: true
                    color: Theme.textDark
                }
                AppIcon {
                    objectName: "accessTakeoutClose"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    name: "assets/images/closed_icon.png"
                    size: 18
                    MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
                }
            }
            Row {
                width: parent.width
                spacing: ScreenScale.w(6)
                AppIcon { name: "assets/images/access_manager_takeout_warn_icon.png"; size: 16 }
                AppText {
                    width: parent.width - ScreenScale.w(22)
                    text: qsTrId("access_takeOutProductTips")
                    wrapMode: Text.Wrap
                    size: AppText.Caption
                    color: Theme.textHint
                }
            }
            Rectangle {
                width: parent.width
                height: Math.max(ScreenScale.w(32), titles.implicitHeight + ScreenScale.w(8))
                color: Theme.surfaceHead
                Row {
                    id: titles
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    Item {
                        width: dialog.cellW(0)
                        height: selectAll.height
                        anchors.verticalCenter: parent.verticalCenter
                        CustomCheckBox {
                            id: selectAll
                            labelBold: false
                            objectName: "accessTakeoutSelectAll"
                            anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                            label: qsTrId("quanXuan")
                            initialValue: dialog.manager ? dialog.manager.takeOutAllSelected() : false
                            onChanged: (value) => dialog.manager.takeOutGoodsCheckBoxRefreshStatus(value)
                        }
                    }
                    AccessTableCell { header: true; width: dialog.cellW(1); text: qsTrId("access_goodsName") }
                    AccessTableCell { header: true; width: dialog.cellW(2); text: qsTrId("access_takeOutNum") }
                    AccessTableCell { header: true; width: dialog.cellW(3); text: qsTrId("access_remainNum") }
                }
            }
            Column {
                width: parent.width
                Repeater {
                    model: dialog.rows
                    Rectangle {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "accessTakeoutRow_" + index
                        width: parent.width
                        height: ScreenScale.w(30)
                        color: index % 2 === 1 ? Theme.surfaceHead : Theme.white
                        // A tap on the row outside its controls switches its tick.
                        MouseArea {
                            anchors.fill: parent
                            onClicked: dialog.manager.takeOutGoodsItemChangeCheckBoxRefreshStatus(!row.modelData.selected, row.index)
                        }
                        Row {
                            anchors.fill: parent
                            Item {
                                width: dialog.cellW(0)
                                height: parent.height
                                CustomCheckBox {
                                    objectName: "accessTakeoutTick_" + row.index
                                    anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                                    initialValue: row.modelData.selected
                                    onChanged: (value) => dialog.manager.takeOutGoodsItemChangeCheckBoxRefreshStatus(value, row.index)
                                }
                            }
                            AccessTableCell { height: parent.height; width: dialog.cellW(1); text: row.modelData.name }
                            Item {
                                width: dialog.cellW(2)
                                height: parent.height
                                Row {
                                    anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                                    spacing: ScreenScale.w(6)
                                    AppIcon {
                                        objectName: "accessTakeoutMinus_" + row.index
                                        readonly property bool on: dialog.revision >= 0 && dialog.manager.takeoutGoodsItemMinimizeBtnEnable(row.modelData.count)
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: on ? "assets/images/access_reduce_available_icon.png" : "assets/images/access_reduce_disabled_icon.png"
                                        size: 20
                                        MouseArea { anchors.fill: parent; onClicked: dialog.manager.takeoutGddosItemMinimize(row.modelData.count, row.index) }
                                    }
                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.max(ScreenScale.w(40), countText.implicitWidth + ScreenScale.w(10))
                                        height: ScreenScale.w(22)
                                        radius: ScreenScale.w(3)
                                        border.width: 1
                                        border.color: Theme.borderLight
                                        color: Theme.white
                                        AppText {
                                            id: countText
                                            objectName: "accessTakeoutCount_" + row.index
                                            anchors.centerIn: parent
                                            text: row.modelData.count
                                            size: AppText.Caption
                                            color: Theme.textPrimary
                                        }
                                        MouseArea { anchors.fill: parent; onClicked: dialog.manager.openCountKeypad(row.index) }
                                    }
                                    AppIcon {
                                        objectName: "accessTakeoutPlus_" + row.index
                                        readonly property bool on: dialog.revision >= 0 && dialog.manager.takeoutGoodsItemAddBtnEnable(row.modelData.count, row.index)
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: on ? "assets/images/access_add_available_icon.png" : "assets/images/access_add_disabled_icon.png"
                                        size: 20
                                        MouseArea { anchors.fill: parent; onClicked: dialog.manager.takeoutGoodsItemAdd(row.modelData.count, row.index) }
                                    }
                                }
                            }
                            AccessTableCell { height: parent.height; width: dialog.cellW(3); text: row.modelData.surplusNum }
                        }
                    }
                }
            }
            Item {
                objectName: "accessTakeoutWaiter"
                width: parent.width
                height: ScreenScale.w(32)
                AppText {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: qsTrId("access_pleaseSelectWaiter")
                    size: 13
                    color: Theme.textPrimary
                }
                AppText {
                    objectName: "accessTakeoutWaiterName"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: (dialog.revision >= 0 && dialog.manager ? dialog.manager.takeOutStaffName() : "") + " >"
                    size: 13
                    color: Theme.textSecondary
                }
                TapHandler { onTapped: dialog.manager.openWaiterPicker() }
            }
            AccessRemarkBox {
                width: parent.width
                text: dialog.revision >= 0 && dialog.manager ? dialog.manager.takeOutRemarkText() : ""
                onEdited: (text) => dialog.manager.setTakeOutRemark(text)
            }
            Item {
                width: parent.width
                height: ScreenScale.w(40)
                CustomCheckBox {
                    objectName: "accessTakeoutPrint"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    label: qsTrId("access_printRetrievalForm")
                    labelBold: false
                    initialValue: dialog.manager ? dialog.manager.isPrintTakeoutTicket : true
                    onChanged: (value) => dialog.manager.isPrintTakeoutTicket = value
                }
                Rectangle {
                    objectName: "accessTakeoutConfirm"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Math.max(ScreenScale.w(120), confirmText.implicitWidth + ScreenScale.w(32))
                    height: ScreenScale.w(38)
                    radius: ScreenScale.w(4)
                    color: Theme.accent
                    opacity: dialog.revision >= 0 && dialog.manager && dialog.manager.actionRunning() ? 0.5 : 1
                    AppText {
                        id: confirmText
                        anchors.centerIn: parent
                        text: qsTrId("access_confirmRemoval")
                        size: AppText.Body
                        color: Theme.white
                    }
                    TapHandler {
                        enabled: !(dialog.manager && dialog.manager.actionRunning())
                        onTapped: dialog.manager.confirmTakeOut()
                    }
                }
            }
        }
    }
}
