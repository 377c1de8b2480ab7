import QtQuick
import QtQuick.Layouts
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.SellClear

// The catalogue behind its load state: a white bar of group chips with the previous and next
// arrows over the group pages (each kept alive, switched only by the chips and arrows), or, while
// a search text is set, the one page of its matches.
Rectangle {
    id: view
    objectName: "sellClearRightView"
    property SellClearLogic logic: null
    readonly property bool _searching: logic !== null && logic.searchKey !== ""
    color: Theme.surfacePage

    NetStateView {
        objectName: "sellClearRightState"
        anchors.fill: parent
        tag: "SellClearLogic"
        onRefresh: if (view.logic) view.logic.reload(false)

        Item {
            anchors.fill: parent
            Rectangle {
                id: bar
                objectName: "sellClearGroupBar"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: view._searching ? 0 : ScreenScale.w(56)
                visible: !view._searching
                color: Theme.white
                ListView {
                    id: chips
                    objectName: "sellClearGroupChips"
                    anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: arrows.left
                              rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                    height: ScreenScale.w(45)
                    orientation: ListView.Horizontal
                    spacing: ScreenScale.w(6)
                    clip: true
                    model: view.logic ? view.logic.tabs : []
                    delegate: GoodsSortBar {
                        required property var modelData
                        required property int index
                        objectName: "sellClearGroupChip_" + index
                        tabInfo: modelData
                        height: ScreenScale.w(45)
                        badgeDiameter: 16
                        badgeTextSize: 10
                        onTapped: view.logic.setIndex(index)
                    }
                }
                Row {
                    id: arrows
                    anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(4)
                    Repeater {
                        model: [{ name: "sellClearPrevious", glyph: "«", step: -1 }, { name: "sellClearNext", glyph: "»", step: 1 }]
                        delegate: Rectangle {
                            required property var modelData
                            objectName: modelData.name
                            width: ScreenScale.w(42)
                            height: ScreenScale.w(45)
                            radius: ScreenScale.w(4)
                            color: Theme.surfaceLight
                            AppText {
                                anchors.centerIn: parent
                                text: parent.modelData.glyph
                                size: AppText.LargeAmount
                                color: Theme.textTitle
                            }
                            TapHandler { onTapped: view.logic.stepGroup(parent.modelData.step) }
                        }
                    }
                }
            }
            StackLayout {
                objectName: "sellClearGroupPages"
                anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
                visible: !view._searching
                currentIndex: view.logic ? view.logic.selectIndex : 0
                Repeater {
                    model: view.logic ? view.logic.tabs.length : 0
                    delegate: KeepAliveWrapper {
                        id: wrapper
                        required property int index
                        page: Component {
                            SellClearGridView {
                                logic: view.logic
                                pageIndex: wrapper.index
                            }
                        }
                    }
                }
            }
            Loader {
                objectName: "sellClearSearchGrid"
                anchors.fill: parent
                visible: view._searching
                active: view.logic !== null && view.logic.hasSearchGrid
                sourceComponent: SellClearGridView {
                    logic: view.logic
                    pageIndex: -1
                }
            }
        }
    }
}
