import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The goods of the selected, bound platform: the sync and kitchen-printing buttons over the groups
// and their goods, or a hint to synchronise while the platform has none.
Item {
    id: view
    objectName: "takeAwayClassify"
    property TakeAwayProductManagerLogic logic: null

    Row {
        id: buttons
        x: ScreenScale.w(16)
        y: ScreenScale.w(16)
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: "classifySync"
            width: syncText.implicitWidth + ScreenScale.w(40)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                id: syncText
                anchors.centerIn: parent
                text: qsTrId("hc_sync_zui_n_oduct")
                size: AppText.Emphasis
                color: Theme.white
            }
            TapHandler { onTapped: view.logic.synchronize(view.logic.selectPos) }
        }
        Rectangle {
            objectName: "classifyKitchenPrint"
            visible: view.logic && view.logic.hasGroups
            width: printText.implicitWidth + ScreenScale.w(40)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(4)
            color: Theme.accentTint
            border.width: 1
            border.color: Theme.accent
            AppText {
                id: printText
                anchors.centerIn: parent
                text: qsTrId("hc_she_built__print")
                size: AppText.Emphasis
                color: Theme.accent
            }
            TapHandler { onTapped: view.logic.openKitchenPrint() }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: buttons.bottom; bottom: parent.bottom; margins: ScreenScale.w(16) }
        AppText {
            objectName: "classifyNoGoods"
            visible: !view.logic || !view.logic.hasGroups
            anchors.centerIn: parent
            text: qsTrId("hc_pause_none_oduct")
            size: AppText.Emphasis
            color: Theme.textSecondary
        }
        ProductScaffold {
            objectName: "classifyGoods"
            visible: view.logic && view.logic.hasGroups
            anchors.fill: parent
            groupColumn: groupColumn
            goodsPane: goodsPane
        }
    }

    Component {
        id: groupColumn
        Item {
            AppText {
                id: header
                x: ScreenScale.w(16)
                height: ScreenScale.w(52)
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("hc_split_class")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            ListView {
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
                          leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16); bottomMargin: ScreenScale.w(16) }
                model: view.logic ? view.logic.groups : []
                spacing: ScreenScale.w(10)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: tile
                    required property int index
                    required property var modelData
                    readonly property bool shown: view.logic && view.logic.groupPos === index
                    objectName: "classifyGroup_" + index
                    width: ListView.view.width
                    height: ScreenScale.w(48)
                    radius: ScreenScale.w(4)
                    color: shown ? Theme.accentTint : Theme.white
                    border.width: 1
                    border.color: shown ? Theme.accent : Theme.borderGrey
                    AppText {
                        anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        size: 15
                        color: tile.shown ? Theme.accent : Theme.textPrimary
                    }
                    TapHandler { onTapped: view.logic.selectGroup(tile.index) }
                }
            }
        }
    }

    Component {
        id: goodsPane
        Item {
            Item {
                id: paneHeader
                width: parent.width
                height: ScreenScale.w(52)
                AppText {
                    objectName: "classifyGroupName"
                    anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: selectAll.left; rightMargin: ScreenScale.w(16)
                              verticalCenter: parent.verticalCenter }
                    text: view.logic ? view.logic.shownGroupName : ""
                    elide: Text.ElideRight
                    size: AppText.Emphasis
                    font.bold: true
                    color: Theme.textPrimary
                }
                Row {
                    id: selectAll
                    objectName: "classifySelectAll"
                    readonly property bool all: view.logic && view.logic.shownSelectedAll
                    anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: selectAll.all ? "assets/images/select_selected_icon.png" : "assets/images/select_normal_icon.png"
                    }
                    AppText {
                        objectName: "classifySelectAllText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(selectAll.all ? "commodity_cancelThisGroup" : "commodity_thisGroupAllSelected")
                        size: 15
                        color: Theme.textPrimary
                    }
                    TapHandler { onTapped: view.logic.selectedItemAll() }
                }
            }
            ClassifyCommodity {
                anchors { left: parent.left; right: parent.right; top: paneHeader.bottom; bottom: parent.bottom
                          leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10); bottomMargin: ScreenScale.w(10) }
                logic: view.logic
            }
        }
    }
}
