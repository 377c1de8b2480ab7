import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The shift history ("/changeShiftListView"): the title bar with the way back, the tabs of the
// shifts handed over and not handed over, the filters (time range on the first tab, staff on
// both) and the rows, twenty a page, pulled down to reload and up for more.
Item {
    id: page
    objectName: "changeShiftListView"
    property ChangeShiftListLogic logic: Controllers.find("ChangeShiftListLogic")
    readonly property bool handedOverTab: logic === null || logic.currentIndex === 0
    readonly property var weights: handedOverTab ? [90, 90, 50, 70, 70, 70, 70, 120] : [120, 80, 80, 80, 80]

    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: if (logic) logic.openWith(Navigator.arguments)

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
            objectName: "changeShiftListBack"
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
                text: qsTrId("change_shifts_list")
                size: AppText.Title
                font.bold: true
                color: Theme.white
            }
            TapHandler { onTapped: Navigator.pop() }
        }
    }
    Rectangle {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: ScreenScale.w(52)
        color: Theme.white
        Row {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); top: parent.top; bottom: parent.bottom }
            spacing: ScreenScale.w(32)
            Repeater {
                model: ["change_shifts_list", "not_change_shifts_list"]
                delegate: Item {
                    required property int index
                    required property string modelData
                    readonly property bool chosen: page.logic !== null && page.logic.currentIndex === index
                    objectName: "shiftListTab_" + index
                    width: tabText.implicitWidth
                    height: parent.height
                    AppText {
                        id: tabText
                        anchors.centerIn: parent
                        text: qsTrId(parent.modelData)
                        size: AppText.Emphasis
                        font.bold: parent.chosen
                        color: parent.chosen ? Theme.accent : Theme.textSecondary
                    }
                    Rectangle {
                        visible: parent.chosen
                        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        width: parent.width
                        height: ScreenScale.w(3)
                        color: Theme.accent
                    }
                    TapHandler { onTapped: page.logic.changeCurrentIndex(parent.index) }
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }
    Rectangle {
        id: filters
        anchors { left: parent.left; right: parent.right; top: tabs.bottom }
        height: ScreenScale.w(60)
        color: Theme.white
        Row {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(24)
            Rectangle {
                objectName: "shiftListTimeBox"
                visible: page.handedOverTab
                anchors.verticalCenter: parent.verticalCenter
                width: timeRow.implicitWidth + ScreenScale.w(24)
                height: ScreenScale.w(36)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                Row {
                    id: timeRow
                    anchors.centerIn: parent
                    spacing: ScreenScale.w(8)
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("change_shifts_time")
                        size: AppText.Body
                        color: Theme.textSecondary
                    }
                    AppText {
                        objectName: "shiftListTimeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.logic ? page.logic.selectTime : ""
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/member_dial_code_arrow.png"
                        size: 18
                    }
                }
                TapHandler { onTapped: page.logic.pickTime() }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(8)
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("change_shifts_people") + ":"
                    size: AppText.Body
                    color: Theme.textSecondary
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(ScreenScale.w(160), staff.implicitWidth + ScreenScale.w(8))
                    height: ScreenScale.w(36)
                    radius: ScreenScale.w(4)
                    border.width: 1
                    border.color: Theme.borderLight
                    color: Theme.white
                    SelectedMenuDropView {
                        id: staff
                        objectName: "shiftListStaff"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        defaultText: qsTrId("all")
                        menuItems: page.logic ? page.logic.staffNameList : []
                        controller: page.logic ? page.logic.keyTypeController : null
                        selectedAction: function(i) { page.logic.changeStaff(i) }
                    }
                }
            }
        }
    }
    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: filters.bottom; bottom: parent.bottom
                  margins: ScreenScale.w(16) }
        color: Theme.white
        radius: ScreenScale.w(8)
        ShiftRecordRow {
            id: head
            objectName: "shiftListHeader"
            width: parent.width
            header: true
            color: Theme.accentTint
            weights: page.weights
            texts: page.handedOverTab
                   ? [qsTrId("open_shifts_time"), qsTrId("change_shifts_time"), qsTrId("change_shifts_number"),
                      qsTrId("change_shifts_people"), qsTrId("change_shifts_model"), qsTrId("change_shifts_amounts"),
                      qsTrId("change_shifts_cash"), qsTrId("operate")]
                   : [qsTrId("open_shifts_time"), qsTrId("change_shifts_number"), qsTrId("change_shifts_model"),
                      qsTrId("change_shifts_people"), qsTrId("operate")]
        }
        JRefresher {
            objectName: "shiftListRefresher"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            // The page outlives its controller for a moment when the route goes.
            controller: page.logic ? page.logic.controlHelp : idleHelp
            onRefreshRequested: if (page.logic) page.logic.fetchApi(true)
            onLoadRequested: if (page.logic) page.logic.fetchApi(false)
            JRefresherControlHelp { id: idleHelp }
            ListView {
                objectName: "shiftListRows"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: page.logic ? page.logic.rows : []
                delegate: ShiftRecordRow {
                    id: record
                    required property int index
                    required property var modelData
                    objectName: "shiftListRow_" + index
                    width: ListView.view.width
                    color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                    weights: page.weights
                    texts: page.handedOverTab
                           ? [modelData.start, modelData.end, modelData.shiftName, modelData.person, modelData.model,
                              modelData.amount, modelData.cash, ""]
                           : [modelData.start, modelData.shiftName, modelData.model, modelData.person, ""]
                    lastCell: page.handedOverTab ? handedOverLinks : ownLink
                    Component {
                        id: handedOverLinks
                        Row {
                            spacing: ScreenScale.w(16)
                            ShiftLink {
                                objectName: "shiftListReprint_" + record.index
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("printer_shift_again")
                                onTapped: page.logic.reprint(record.index)
                            }
                            ShiftLink {
                                objectName: "shiftListDetail_" + record.index
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("see_detail")
                                onTapped: page.logic.openDetail(record.index)
                            }
                        }
                    }
                    Component {
                        id: ownLink
                        Item {
                            ShiftLink {
                                objectName: "shiftListGoHandover_" + record.index
                                anchors.verticalCenter: parent.verticalCenter
                                visible: record.modelData.own === true
                                text: qsTrId("gochange_shifts")
                                onTapped: page.logic.goHandover()
                            }
                        }
                    }
                }
            }
        }
        // A list that loaded no shift says so, rather than staying blank.
        EmptyView {
            objectName: "shiftListEmpty"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            visible: page.logic !== null && page.logic.rows.length === 0 && !page.logic.controlHelp.busy
                     && page.logic.controlHelp.lastLoadTime !== ""
            onRefresh: page.logic.fetchApi(true)
        }
    }
}
