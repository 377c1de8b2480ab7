import QtQuick
import QtQuick.Layouts
import Cashier.Access
import Cashier.GoodsBrowser
import Cashier.Kit

// The storable goods behind their load state: the group chips over the group pages (each kept
// alive), or, while a search text is set, one page of the results ("noData" when none).
Rectangle {
    id: body
    objectName: "accessCoreBodyView"
    property AccessListSpuLogic logic: null
    readonly property bool _searching: logic !== null && logic.searchText !== ""
    color: Theme.pageBackground

    NetStateView {
        objectName: "accessCoreBodyState"
        anchors.fill: parent
        tag: "AccessListSpuLogic"
        onRefresh: if (body.logic) body.logic.retry()

        Item {
            anchors.fill: parent
            ListView {
                id: chips
                objectName: "accessGroupChips"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
                height: ScreenScale.w(34)
                visible: !body._searching
                orientation: ListView.Horizontal
                spacing: ScreenScale.w(10)
                clip: true
                model: body.logic ? body.logic.tabs : []
                delegate: GoodsSortBar {
                    required property var modelData
                    required property int index
                    objectName: "accessGroupChip_" + index
                    tabInfo: modelData
                    onTapped: body.logic.setIndex(index)
                }
            }
            StackLayout {
                id: pages
                anchors { left: parent.left; right: parent.right; top: chips.bottom; bottom: parent.bottom
                          topMargin: ScreenScale.w(8) }
                visible: !body._searching
                currentIndex: body.logic ? body.logic.currentIndex : 0
                Repeater {
                    model: body.logic ? body.logic.tabs.length : 0
                    delegate: AccessCoreSpuPage {
                        required property int index
                        logic: body.logic
                        pageIndex: index
                    }
                }
            }
            AccessCoreSpuPage {
                objectName: "accessSearchPage"
                anchors { fill: parent; topMargin: ScreenScale.w(12) }
                visible: body._searching
                logic: body.logic
                pageIndex: -1
            }
        }
    }
}
