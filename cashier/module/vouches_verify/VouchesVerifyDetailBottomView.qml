import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The platform tabs, the twelve column titles and the records, odd rows tinted, in the shared
// pull-to-refresh list; the no-data picture when there are none.
Rectangle {
    id: bottomView
    objectName: "vouchesVerifyDetailBottomView"
    required property var logic
    color: Theme.white
    // The columns' shares of the row (of 1173).
    function columnWidth(i) {
        return (bottomView.width - 2 * ScreenScale.w(16)) / 1173 * [97, 125, 70, 85, 88, 126, 88, 102, 90, 102, 90, 110][i]
    }

    Row {
        id: tabs
        objectName: "vouchesVerifyDetailTabView"
        x: ScreenScale.w(16)
        y: ScreenScale.w(12)
        Repeater {
            model: bottomView.logic ? bottomView.logic.tabKeys : []
            delegate: Rectangle {
                id: tab
                required property int index
                required property string modelData
                readonly property bool chosen: bottomView.logic.tabIndex === index
                objectName: "vouchesDetailTab_" + index
                width: tabLabel.implicitWidth + ScreenScale.w(32)
                height: ScreenScale.w(36)
                color: chosen ? Theme.accent : Theme.white
                border.color: Theme.accent
                AppText {
                    id: tabLabel
                    anchors.centerIn: parent
                    text: qsTrId(tab.modelData)
                    size: AppText.Body
                    color: tab.chosen ? Theme.white : Theme.accent
                }
                MouseArea { anchors.fill: parent; onClicked: bottomView.logic.changeVouchersTabType(tab.index) }
            }
        }
    }

    Rectangle {
        id: titles
        objectName: "vouchesVerifyDetailBottomListTitleView"
        x: ScreenScale.w(16)
        y: tabs.y + tabs.height + ScreenScale.w(12)
        width: bottomView.width - 2 * x
        height: ScreenScale.w(44)
        color: Theme.surfaceLight
        Row {
            anchors.fill: parent
            Repeater {
                model: bottomView.logic ? bottomView.logic.columnTitles : []
                delegate: AppText {
                    required property int index
                    required property string modelData
                    width: bottomView.columnWidth(index)
                    height: titles.height
                    leftPadding: ScreenScale.w(2)
                    rightPadding: ScreenScale.w(2)
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: modelData
                    size: AppText.Caption
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
        }
    }

    Item {
        id: listArea
        x: titles.x
        y: titles.y + titles.height
        width: titles.width
        height: bottomView.height - y
        readonly property bool empty: !bottomView.logic || bottomView.logic.rows.length === 0

        Column {
            objectName: "vouchesDetailNoData"
            visible: listArea.empty
            anchors.centerIn: parent
            spacing: ScreenScale.w(10)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/images/access_manager_deposit_no_Data_icon.png"
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("noData")
                size: AppText.Body
                color: Theme.textHint
            }
        }

        // The list waits for its controller: the refresher cannot be without one.
        Loader {
            anchors.fill: parent
            active: !!bottomView.logic
            visible: !listArea.empty
            sourceComponent: Component {
                JRefresher {
                    id: refresher
                    objectName: "vouchesVerifyDetailRefresher"
                    controller: help
                    onRefreshRequested: bottomView.logic.pullDown()
                    onLoadRequested: bottomView.logic.pullUp()

                    ListView {
                        id: list
                        objectName: "vouchesVerifyDetailBottomListView"
                        anchors.fill: parent
                        clip: true
                        model: bottomView.logic ? bottomView.logic.rows : []
                        boundsBehavior: Flickable.DragOverBounds
                        readonly property bool rowsEndReached: count > 0 && contentHeight > height
                                                               && contentY + height >= originY + contentHeight
                        onRowsEndReachedChanged: if (rowsEndReached) bottomView.logic.reachedEnd()
                        delegate: Rectangle {
                            id: row
                            required property int index
                            required property var modelData
                            objectName: "vouchesDetailRow_" + index
                            width: list.width
                            height: ScreenScale.w(48)
                            color: index % 2 === 1 ? Theme.accentTint : Theme.white
                            Row {
                                anchors.fill: parent
                                Repeater {
                                    model: row.modelData
                                    delegate: AppText {
                                        required property int index
                                        required property string modelData
                                        objectName: "vouchesDetailCell_" + row.index + "_" + index
                                        width: bottomView.columnWidth(index)
                                        height: row.height
                                        leftPadding: ScreenScale.w(2)
                                        rightPadding: ScreenScale.w(2)
                                        verticalAlignment: Text.AlignVCenter
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        // The time column: the date over the time of day.
                                        text: index === 11 ? modelData.replace(" ", "\n") : modelData
                                        size: 11
                                        color: Theme.textPrimary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // The paging lives with the view, so the refresher never loses it while it is drawn.
    JRefresherControlHelp { id: help }
    Component.onCompleted: {
        if (bottomView.logic) {
            bottomView.logic.refreshHelp = help
            bottomView.logic.listShown()
        }
    }
}
