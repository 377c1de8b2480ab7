import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// One status tab of the takeaway orders: the search row (with the state and platform drop-downs
// and the range bar on the history tab) over the pull-to-refresh list of order cards. Its state
// runs the tab's timer while the tab is on screen: the accept countdown on the pending tab, the
// minute reload on the working tabs.
Item {
    id: tab
    objectName: "takeAwayDetailList_" + tabIndex
    property int tabIndex: 0
    property TakeAwayListLogic list: null
    readonly property bool history: tabIndex === 5

    TakeAwayListTabState {
        id: state
        tabIndex: tab.tabIndex
    }
    Component.onCompleted: Qt.callLater(function() { state.start() })
    Component.onDestruction: state.stop()

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    Row {
        id: searchRow
        objectName: "takeAwaySearchRow"
        x: ScreenScale.w(12)
        y: ScreenScale.w(10)
        height: ScreenScale.w(32)
        spacing: ScreenScale.w(10)
        Rectangle {
            width: ScreenScale.w(198)
            height: parent.height
            radius: ScreenScale.w(4)
            color: Theme.white
            border.width: 1
            border.color: Theme.borderLight
            AppTextInput {
                id: phone
                objectName: "takeAwayPhoneField"
                anchors { fill: parent; leftMargin: ScreenScale.w(8); rightMargin: ScreenScale.w(8) }
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                size: 13
                color: Theme.textPrimary
                text: tab.list ? tab.list.searchText : ""
                onTextEdited: if (tab.list) tab.list.searchText = text
                onAccepted: state.search()
                Text {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: phone.text.length === 0
                    text: qsTrId("hc_please_inp_count")
                    elide: Text.ElideRight
                    font: phone.font
                    color: Theme.textHint
                }
            }
        }
        SelectedMenu {
            objectName: "takeAwayStatusMenu"
            visible: tab.history
            fieldHeight: searchRow.height
            fontSize: ScreenScale.w(13)
            initialText: qsTrId("hc_all_bu_class_text")
            menuItems: tab.list ? tab.list.statusNames : []
            controller: tab.list ? tab.list.statusController : null
            indexAction: function(index) { state.chooseStatus(index) }
        }
        SelectedMenu {
            objectName: "takeAwayPlatformMenu"
            visible: tab.history
            fieldHeight: searchRow.height
            fontSize: ScreenScale.w(13)
            initialText: qsTrId("hc_all_bu_platform")
            menuItems: tab.list ? tab.list.platformNames : []
            controller: tab.list ? tab.list.statusController : null
            indexAction: function(index) { state.choosePlatform(index) }
        }
        DialogButton {
            objectName: "takeAwaySearch"
            width: ScreenScale.w(70)
            height: searchRow.height
            filled: true
            text: qsTrId("hc_search")
            onClicked: state.search()
        }
    }

    HistorySelected {
        id: range
        objectName: "takeAwayHistorySelected"
        visible: tab.history
        x: searchRow.x
        y: searchRow.y + searchRow.height + ScreenScale.w(8)
        height: visible ? ScreenScale.w(32) : 0
        list: tab.list
        onPickRequested: state.pickRange()
    }

    JRefresher {
        objectName: "takeAwayRefresher"
        x: ScreenScale.w(12)
        y: (tab.history ? range.y + range.height : searchRow.y + searchRow.height) + ScreenScale.w(8)
        width: parent.width - 2 * x
        height: parent.height - y
        controller: tab.list.refreshControl
        onRefreshRequested: tab.list.load(true)
        onLoadRequested: tab.list.load(false)

        ListView {
            id: rows
            objectName: "takeAwayCards"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            spacing: ScreenScale.w(8)
            model: state.cards
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "takeAwayCard_" + index
                width: rows.width
                height: ScreenScale.w(100)
                radius: ScreenScale.w(6)
                color: modelData.selected ? Theme.selectedRowLight : Theme.white

                Column {
                    id: platform
                    x: ScreenScale.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenScale.w(72)
                    spacing: ScreenScale.w(2)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: card.modelData.platformIcon
                        size: 56
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        objectName: "takeAwayCardDaySeq"
                        text: card.modelData.daySeq
                        size: AppText.Caption
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        objectName: "takeAwayCardPlatform"
                        text: card.modelData.platformName
                        size: 11
                        color: Theme.textSecondary
                    }
                }
                Column {
                    anchors { left: platform.right; leftMargin: ScreenScale.w(12); right: side.left; rightMargin: ScreenScale.w(8)
                              verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(12)
                    AppText {
                        objectName: "takeAwayCardTime"
                        width: parent.width
                        text: card.modelData.timeLine
                        elide: Text.ElideRight
                        size: 13
                        color: Theme.textPrimary
                    }
                    Row {
                        spacing: ScreenScale.w(16)
                        AppText {
                            objectName: "takeAwayCardCountdown"
                            visible: card.modelData.pending
                            text: qsTrId("takeaway_accept_time_left") + card.modelData.countdown
                            size: 13
                            color: Theme.negativeCoral
                        }
                        AppText {
                            objectName: "takeAwayCardCustomer"
                            text: card.modelData.customer
                            size: 13
                            color: Theme.textSecondary
                        }
                    }
                }
                Column {
                    id: side
                    anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(6)
                    AppIcon {
                        objectName: "takeAwayCardState"
                        anchors.right: parent.right
                        name: qsTrId("imageUil") + card.modelData.stateIcon
                        size: 50
                    }
                    AppText {
                        objectName: "takeAwayCardAmount"
                        anchors.right: parent.right
                        text: (CurrencySymbol.symbol !== "" ? CurrencySymbol.symbol : "￥") + card.modelData.amount
                              + " " + qsTrId("takeaway_online_payment")
                        size: 13
                        color: Theme.textPrimary
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: tab.list.selectRow(card.index)
                }
            }
        }
    }
}
