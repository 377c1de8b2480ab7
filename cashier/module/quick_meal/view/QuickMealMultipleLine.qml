import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The wrapped group bar: the tabs and the "setRule" chip wrapped into rows, lineCount of them in
// view, with "goUp" and "goDown" at the right that page by whole rows.
Rectangle {
    id: bar
    objectName: "quickMealMultipleLine"
    property QtObject browser: null
    property var tabs: []
    property int lineCount: 2
    readonly property real u: ScreenScale.factor
    implicitHeight: wrapState.areaHeight + 10 * u
    color: Theme.white

    QuickMealMultipleLineState {
        id: wrapState
        objectName: "quickMealMultipleLineState"
    }
    readonly property alias barState: wrapState
    readonly property alias flick: area

    function refresh() { wrapState.initData(bar.tabs, bar.lineCount) }
    onTabsChanged: relayout.restart()
    onLineCountChanged: refresh()
    Component.onCompleted: refresh()
    // After the tabs were laid out and measured.
    Timer { id: relayout; interval: 0; onTriggered: bar.refresh() }

    function scrollTo(target) {
        if (target < 0)
            return
        anim.to = target
        anim.restart()
    }
    NumberAnimation { id: anim; target: area; property: "contentY"; duration: 200; easing.type: Easing.InOutQuad }

    Flickable {
        id: area
        objectName: "quickMealMultipleLineArea"
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.top: parent.top
        anchors.leftMargin: 8 * bar.u
        anchors.topMargin: 5 * bar.u
        height: wrapState.areaHeight
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: rows.height
        onWidthChanged: { wrapState.availableWidth = width; bar.refresh() }
        onContentYChanged: wrapState.onScrolled(contentY)
        Flow {
            id: rows
            width: area.width
            spacing: 0
            // Rows 5 apart, unscaled.
            Repeater {
                model: bar.tabs.length
                delegate: Item {
                    width: chip.width
                    height: chip.height + 5
                    QuickMealGoodsSortBar {
                        id: chip
                        model: bar.tabs[index]
                        onTap: bar.browser.setPageIndex(index)
                        onWidthChanged: relayout.restart()
                    }
                }
            }
            QuickMealSetRuleChip { browser: bar.browser }
        }
    }
    Item {
        id: buttons
        anchors.right: parent.right
        anchors.top: area.top
        width: Math.max(upButton.width, downButton.width)
        height: area.height
        QuickMealBarButton {
            id: upButton
            objectName: "quickMealGoUp"
            anchors.top: parent.top
            height: wrapState.tabHeight
            glyph: "︽"
            label: qsTrId("goUp")
            active: wrapState.canPrevious
            onTapped: bar.scrollTo(wrapState.previous(area.contentY))
        }
        QuickMealBarButton {
            id: downButton
            objectName: "quickMealGoDown"
            anchors.bottom: parent.bottom
            height: wrapState.tabHeight
            glyph: "︾"
            label: qsTrId("goDown")
            active: wrapState.canNext
            onTapped: bar.scrollTo(wrapState.next(area.contentY))
        }
    }
}
