import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The fast-food goods browser: the group bar on top (one line, or wrapped lines by the stored line
// count), below it one goods page per group, kept alive off screen and not swiped; the page shown
// follows the page index. The state view shows loading, the pane or the empty face with retry.
Item {
    id: main
    objectName: "quickMealGoodsMain"
    readonly property real u: ScreenScale.factor

    QuickMealGoodsBrowserState { id: browserState }
    readonly property alias browser: browserState

    // The first load after the first frame.
    Timer {
        id: firstLoad
        interval: 0
        onTriggered: browserState.load()
    }
    Component.onCompleted: firstLoad.start()

    NetStateViewNew {
        anchors.fill: parent
        onRefresh: browserState.load()

        Item {
            anchors.fill: parent

            Loader {
                id: bar
                objectName: "quickMealGoodsBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: item ? item.implicitHeight : 0
                sourceComponent: browserState.lineCount === 1 ? singleLine : multipleLine
            }
            Component {
                id: singleLine
                QuickMealSingleLine { browser: main.browser }
            }
            Component {
                id: multipleLine
                QuickMealMultipleLine {
                    browser: main.browser
                    tabs: (main.browser.revision, main.browser.tabList())
                    lineCount: main.browser.lineCount
                }
            }

            ListView {
                id: pager
                objectName: "quickMealGoodsPager"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                orientation: ListView.Horizontal
                interactive: false
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                clip: true
                model: browserState.tabCount
                currentIndex: Math.min(browserState.pageIndex, Math.max(0, count - 1))
                delegate: KeepAliveWrapper {
                    id: wrapper
                    objectName: "quickMealGoodsPage"
                    readonly property int pageIndex: index
                    width: pager.width
                    height: pager.height
                    keepAlive: true
                    page: Component {
                        QuickMealGoodsSpuPage {
                            browser: main.browser
                            page: wrapper.pageIndex
                        }
                    }
                }
            }
        }
    }
}
