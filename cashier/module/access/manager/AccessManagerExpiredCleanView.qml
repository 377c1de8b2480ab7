import QtQuick
import Cashier.Access
import Cashier.Kit

// Cleaning up an expired order: the lines with something left, each cleaned up whole once
// ticked, a remark, cancel and confirm. The dialog closes on success; its opener clears the ticks
// and the remark.
Item {
    id: dialog
    objectName: "accessExpiredCleanView"
    readonly property AccessManagerMainLogic manager: Controllers.find("AccessManagerMainLogic")
    property int revision: 0
    readonly property var rows: revision >= 0 && manager ? manager.expiredCleanRows() : []
    readonly property real _margin: ScreenScale.w(20)
    readonly property var flexes: [110, 199, 110]
    readonly property real _rowW: width - 2 * _margin

    implicitWidth: ScreenScale.w(441)
    implicitHeight: Math.min(Math.max(ScreenScale.w(revision >= 0 && manager ? manager.getExpiredCleanViewHeight() : 260),
                                      content.implicitHeight + 2 * _margin),
                             (Dialogs.screenHeight > 0 ? Dialogs.screenHeight : ScreenScale.w(1080)) - ScreenScale.w(100))
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Connections {
        target: dialog.manager
        function onUpdated(id) {
            if (id === "expiredCleanRefresh") {
                dialog.revision++
                selectAll.checked = dialog.manager.expiredCleanAllSelected()
            }
        }
        function onCleanupSucceeded() { Dialogs.closeSelf(dialog) }
    }

    function cellW(i) { return _rowW * flexes[i] / 419 }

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
                    text: qsTrId("access_expired")
                    size: 17
                    font.bold: true
                    color: Theme.textDark
                }
                AppIcon {
                    objectName: "accessExpiredCleanClose"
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
                    text: qsTrId("access_expiredTips")
                    wrapMode: Text.Wrap
                    size: AppText.Caption
                    color: Theme.textHint
                }
            }
            Rectangle {
                width: parent.width
                height: ScreenScale.w(32)
                color: Theme.surfaceHead
                Row {
                    anchors.fill: parent
                    Item {
                        width: dialog.cellW(0)
                        height: parent.height
                        CustomCheckBox {
                            id: selectAll
                            objectName: "accessExpiredCleanSelectAll"
                            anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                            label: qsTrId("quanXuan")
                            onChanged: (value) => dialog.manager.expiredCleanCheckBoxRefreshStatus(value)
                        }
                    }
                    AccessTableCell { height: parent.height; header: true; width: dialog.cellW(1); text: qsTrId("access_goodsName") }
                    AccessTableCell { height: parent.height; header: true; width: dialog.cellW(2); text: qsTrId("access_remainNum")
                                      horizontalAlignment: Text.AlignHCenter }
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
                        objectName: "accessExpiredCleanRow_" + index
                        width: parent.width
                        height: ScreenScale.w(30)
                        color: index % 2 === 1 ? Theme.surfaceHead : Theme.white
                        Row {
                            anchors.fill: parent
                            Item {
                                width: dialog.cellW(0)
                                height: parent.height
                                CustomCheckBox {
                                    objectName: "accessExpiredCleanTick_" + row.index
                                    anchors { left: parent.left; leftMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                                    initialValue: row.modelData.selected
                                    onChanged: (value) => dialog.manager.expiredCleanItemChangeCheckBoxRefreshStatus(value, row.index)
                                }
                            }
                            AccessTableCell { height: parent.height; width: dialog.cellW(1); text: row.modelData.name }
                            AccessTableCell { height: parent.height; width: dialog.cellW(2); text: row.modelData.surplusNum
                                              horizontalAlignment: Text.AlignHCenter }
                        }
                    }
                }
            }
            AccessRemarkBox {
                width: parent.width
                text: dialog.revision >= 0 && dialog.manager ? dialog.manager.expiredCleanRemarkText() : ""
                onEdited: (text) => dialog.manager.setExpiredCleanRemark(text)
            }
            Row {
                anchors.right: parent.right
                spacing: ScreenScale.w(12)
                Rectangle {
                    objectName: "accessExpiredCleanCancel"
                    width: Math.max(ScreenScale.w(100), cancelText.implicitWidth + ScreenScale.w(32))
                    height: ScreenScale.w(38)
                    radius: ScreenScale.w(4)
                    color: Theme.white
                    border.width: 1
                    border.color: Theme.accent
                    AppText {
                        id: cancelText
                        anchors.centerIn: parent
                        text: qsTrId("cancel")
                        size: AppText.Body
                        color: Theme.accent
                    }
                    TapHandler { onTapped: Dialogs.closeSelf(dialog) }
                }
                Rectangle {
                    objectName: "accessExpiredCleanConfirm"
                    width: Math.max(ScreenScale.w(120), confirmText.implicitWidth + ScreenScale.w(32))
                    height: ScreenScale.w(38)
                    radius: ScreenScale.w(4)
                    color: Theme.accent
                    opacity: dialog.revision >= 0 && dialog.manager && dialog.manager.actionRunning() ? 0.5 : 1
                    AppText {
                        id: confirmText
                        anchors.centerIn: parent
                        text: qsTrId("access_makeSureClean")
                        size: AppText.Body
                        color: Theme.white
                    }
                    TapHandler {
                        enabled: !(dialog.manager && dialog.manager.actionRunning())
                        onTapped: dialog.manager.confirmCleanup()
                    }
                }
            }
        }
    }
}
