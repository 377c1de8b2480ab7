import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The one-line group bar: the tabs and the "setRule" chip in a horizontal strip, then a left and a
// right arrow that page the strip by its own width.
Rectangle {
    id: line
    objectName: "quickMealSingleLine"
    property QtObject browser: null
    readonly property real u: ScreenScale.factor
    implicitHeight: 56 * u
    color: Theme.white

    QuickMealSingleLineState {
        id: singleState
        objectName: "quickMealSingleLineState"
        viewportWidth: strip.width
        setRuleWidth: 0
    }
    readonly property alias lineState: singleState

    function scrollTo(target) {
        if (target < 0)
            return
        anim.to = target
        anim.restart()
    }
    NumberAnimation { id: anim; target: strip; property: "contentX"; duration: 200; easing.type: Easing.InOutQuad }

    ListView {
        id: strip
        objectName: "quickMealSingleLineStrip"
        anchors.left: parent.left
        anchors.right: previousButton.left
        anchors.leftMargin: 8 * line.u
        anchors.verticalCenter: parent.verticalCenter
        height: 34 * line.u
        orientation: ListView.Horizontal
        clip: true
        model: line.browser ? line.browser.tabCount + 1 : 0
        onContentXChanged: singleState.onScrolled(contentX - originX)
        delegate: Loader {
            readonly property int tabIndex: index
            sourceComponent: line.browser && index < line.browser.tabCount ? tabItem : ruleItem
        }
    }
    Component {
        id: tabItem
        QuickMealGoodsSortBar {
            model: (line.browser.revision, line.browser.tabAt(parent.tabIndex))
            onTap: line.browser.setPageIndex(parent.tabIndex)
        }
    }
    Component {
        id: ruleItem
        QuickMealSetRuleChip {
            browser: line.browser
            onWidthChanged: singleState.setRuleWidth = width
            Component.onCompleted: singleState.setRuleWidth = width
        }
    }

    QuickMealBarButton {
        id: previousButton
        objectName: "quickMealSinglePrevious"
        anchors.right: nextButton.left
        anchors.verticalCenter: parent.verticalCenter
        glyph: "«"
        active: singleState.canPrevious
        onTapped: line.scrollTo(singleState.previous(strip.contentX - strip.originX))
    }
    QuickMealBarButton {
        id: nextButton
        objectName: "quickMealSingleNext"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        glyph: "»"
        active: singleState.canNext
        onTapped: line.scrollTo(singleState.next(strip.contentX - strip.originX, line.browser ? line.browser.tabList() : []))
    }
}
