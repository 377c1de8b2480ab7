import QtQuick
import Cashier.Kit
import Cashier.Vip

// The points records tab: the filters (range, search kind and text, event filter, query and
// reset) and the table of points changes, twenty a page, pulled down to reload and up for more.
// Each opening puts the event filter back to every event and loads unless a load runs.
Item {
    id: tab
    objectName: "vipManagerScore"
    readonly property VipScore score: VipScore
    readonly property real _pad: ScreenScale.w(16)

    Component.onCompleted: Qt.callLater(function() { if (tab.visible) tab.score.openTab() })
    onVisibleChanged: if (visible) score.openTab()

    Connections {
        target: tab.score
        function onEventFilterReset() { eventMenu.controller.reset() }
        function onChanged() {
            if (searchField.text !== tab.score.searchText)
                searchField.text = tab.score.searchText
        }
    }

    // A long text takes a second line of its row rather than being cut.
    component Cell: AppText {
        property string value: ""
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        text: value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        size: AppText.Caption
        color: Theme.textPrimary
    }
    component HeadCell: Cell { color: Theme.textSecondary }
    component ActionButton: Rectangle {
        id: button
        property string label: ""
        property color fill: Theme.accent
        property color ink: Theme.white
        signal tapped()
        width: Math.max(ScreenScale.w(64), buttonText.implicitWidth + ScreenScale.w(24))
        height: ScreenScale.w(34)
        radius: ScreenScale.w(4)
        color: fill
        border.width: fill === Theme.white ? 1 : 0
        border.color: Theme.borderLight
        AppText {
            id: buttonText
            anchors.centerIn: parent
            text: button.label
            size: AppText.Body
            color: button.ink
        }
        TapHandler { onTapped: button.tapped() }
    }

    SelectedMenuController { id: queryKindController }
    SelectedMenuController { id: eventController }

    Rectangle {
        id: filters
        objectName: "vipScoreFilters"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white
        Row {
            anchors { left: parent.left; leftMargin: tab._pad; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(10)
            Rectangle {
                objectName: "vipScoreRange"
                width: rangeRow.implicitWidth + ScreenScale.w(20)
                height: ScreenScale.w(34)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                Row {
                    id: rangeRow
                    anchors.centerIn: parent
                    spacing: ScreenScale.w(4)
                    AppText {
                        objectName: "vipScoreRangeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.score.timeDisplayText
                        size: 13
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/member_dial_code_arrow.png"
                        size: 18
                    }
                }
                TapHandler { onTapped: tab.score.pickTime() }
            }
            Rectangle {
                width: kind.width + ScreenScale.w(221)
                height: ScreenScale.w(34)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                SelectedMenuDropView {
                    id: kind
                    objectName: "vipScoreQueryKind"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    defaultText: tab.score.queryTypeDisplayName
                    menuItems: tab.score.queryTypeList
                    controller: queryKindController
                    selectedAction: function(i) { tab.score.updateQueryTypeAt(i); searchField.text = "" }
                }
                Rectangle {
                    id: kindDivider
                    anchors { left: kind.right; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: ScreenScale.w(20)
                    color: Theme.divider
                }
                AppTextInput {
                    id: searchField
                    objectName: "vipScoreSearchInput"
                    anchors { left: kindDivider.right; right: parent.right; leftMargin: ScreenScale.w(8)
                              rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                    clip: true
                    Component.onCompleted: text = tab.score.searchText
                    size: 13
                    color: Theme.textPrimary
                    onTextChanged: tab.score.updateSearchText(text)
                    Text {
                        objectName: "vipScoreSearchHint"
                        anchors.fill: parent
                        visible: searchField.text.length === 0
                        text: tab.score.hintText
                        elide: Text.ElideRight
                        font: searchField.font
                        color: Theme.textHint
                    }
                }
            }
            SelectedMenu {
                id: eventMenu
                objectName: "vipScoreEvent"
                fieldHeight: ScreenScale.w(34)
                fontSize: ScreenScale.w(13)
                initialText: qsTrId("vip_score_all_event_types")
                menuItems: tab.score.eventTypeList
                controller: eventController
                indexAction: function(i) { tab.score.updateEventTypeAt(i) }
            }
            ActionButton {
                objectName: "vipScoreQuery"
                label: qsTrId("query")
                onTapped: tab.score.onQuery()
            }
            ActionButton {
                objectName: "vipScoreReset"
                label: qsTrId("reset")
                fill: Theme.white
                ink: Theme.textPrimary
                onTapped: {
                    tab.score.resetCondition()
                    queryKindController.setSelectedText(tab.score.queryTypeDisplayName)
                    eventController.reset()
                    searchField.text = ""
                }
            }
        }
    }

    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: filters.bottom; bottom: parent.bottom
                  margins: tab._pad }
        color: Theme.white
        radius: ScreenScale.w(4)
        clip: true
        Rectangle {
            id: head
            objectName: "vipScoreHead"
            width: parent.width
            height: ScreenScale.w(44)
            color: Theme.accentTint
            MemberScoreFlexRowWidget {
                anchors.fill: parent
                cellViews: [h0, h1, h2, h3, h4, h5, h6, h7]
                Component { id: h0; HeadCell { value: qsTrId("vip_score_phone_number") } }
                Component { id: h1; HeadCell { value: qsTrId("vip_score_name") } }
                Component { id: h2; HeadCell { value: qsTrId("vip_score_event_type") } }
                Component { id: h3; HeadCell { value: qsTrId("vip_score_change_score") } }
                Component { id: h4; HeadCell { value: qsTrId("vip_score_after_change") } }
                Component { id: h5; HeadCell { value: qsTrId("vip_score_redemption_amount") } }
                Component { id: h6; HeadCell { value: qsTrId("vip_score_operator") } }
                Component { id: h7; HeadCell { value: qsTrId("vip_score_change_time") } }
            }
        }
        JRefresher {
            id: refresher
            objectName: "vipScoreRefresher"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            controller: tab.score.controlHelp
            onRefreshRequested: tab.score.refresh(true)
            onLoadRequested: tab.score.refresh(false)
            ListView {
                id: list
                objectName: "vipScoreRows"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                model: tab.score.rows
                delegate: Rectangle {
                    id: record
                    required property int index
                    required property var modelData
                    objectName: "vipScoreRow_" + index
                    width: list.width
                    height: ScreenScale.w(48)
                    color: index % 2 === 0 ? Theme.white : Theme.surfacePage
                    MemberScoreFlexRowWidget {
                        anchors.fill: parent
                        cellViews: [c0, c1, c2, c3, c4, c5, c6, c7]
                        Component { id: c0; Cell { objectName: "vipScoreCell_" + record.index + "_0"; value: record.modelData.tel } }
                        Component { id: c1; Cell { objectName: "vipScoreCell_" + record.index + "_1"; value: record.modelData.name } }
                        Component { id: c2; Cell { objectName: "vipScoreCell_" + record.index + "_2"; value: record.modelData.event } }
                        Component { id: c3; Cell { objectName: "vipScoreCell_" + record.index + "_3"; value: record.modelData.change } }
                        Component { id: c4; Cell { objectName: "vipScoreCell_" + record.index + "_4"; value: record.modelData.balance } }
                        Component { id: c5; Cell { objectName: "vipScoreCell_" + record.index + "_5"; value: record.modelData.amount } }
                        Component { id: c6; Cell { objectName: "vipScoreCell_" + record.index + "_6"; value: record.modelData.operator } }
                        Component { id: c7; Cell { objectName: "vipScoreCell_" + record.index + "_7"; value: record.modelData.time } }
                    }
                }
            }
        }
        AppText {
            objectName: "vipScoreNoData"
            visible: list.count === 0
            anchors.centerIn: refresher
            text: qsTrId("vip_score_no_data")
            size: 15
            color: Theme.textHint
        }
    }
}
