import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The bar of bills of the split-bill cart: one item per bill, the paid ones marked; a tap makes
// that bill the current one. Two arrow boxes at the right page the strip.
Item {
    id: bar
    objectName: "billSwitcher"
    implicitHeight: ScreenScale.w(44)
    readonly property real _maxExtent: Math.max(0, strip.contentWidth - strip.width)

    BillSwitcherState { id: switcher }
    BillStripPaging {
        id: paging
        objectName: "billSwitcherPaging"
        stepFraction: 194 / 1080
        windowWidth: bar.Window.width
    }

    function next() {
        const target = paging.nextTarget(strip.contentX, 0, bar._maxExtent)
        if (target >= 0) bar._scrollTo(target)
    }
    function previous() {
        const target = paging.previousTarget(strip.contentX, 0, bar._maxExtent)
        if (target >= 0) bar._scrollTo(target)
    }
    function _scrollTo(target) {
        scroll.stop()
        scroll.to = Math.max(0, Math.min(target, bar._maxExtent))
        scroll.start()
    }

    Component.onCompleted: Qt.callLater(function() { paging.started(bar._maxExtent) })

    Flickable {
        id: strip
        objectName: "billSwitcherStrip"
        anchors { left: parent.left; right: prevBox.left; top: parent.top; bottom: parent.bottom; rightMargin: ScreenScale.w(6) }
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: items.width
        contentHeight: height
        onContentXChanged: paging.scrolled(contentX, 0, bar._maxExtent)
        NumberAnimation { id: scroll; target: strip; property: "contentX"; duration: 200; easing.type: Easing.OutCubic }
        Row {
            id: items
            height: strip.height
            spacing: ScreenScale.w(6)
            Item { visible: switcher.items.length === 0; width: 0; height: 0 }
            Repeater {
                model: switcher.items
                Rectangle {
                    id: item
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === switcher.selectedIndex
                    objectName: "billSwitcherItem_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    width: texts.width + ScreenScale.w(20)
                    height: strip.height - ScreenScale.w(6)
                    radius: ScreenScale.w(4)
                    color: selected ? Theme.accentTint : Theme.surfaceLight
                    border.color: selected ? Theme.accent : Theme.borderBill
                    Column {
                        id: texts
                        anchors.centerIn: parent
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: item.modelData.name
                            color: item.selected ? Theme.accent : Theme.textDark
                            font.pixelSize: ScreenScale.w(13)
                        }
                        Text {
                            objectName: "billSwitcherPaid_" + item.index
                            visible: item.modelData.paid
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "(" + qsTrId("aa_paid") + ")"
                            color: item.selected ? Theme.accent : Theme.textBodyHint
                            font.pixelSize: ScreenScale.w(10)
                        }
                    }
                    TapHandler { onTapped: switcher.tap(item.index) }
                }
            }
        }
    }
    CornerBox {
        id: prevBox
        objectName: "billSwitcherPrevious"
        anchors { right: nextBox.left; verticalCenter: parent.verticalCenter }
        width: ScreenScale.w(28)
        height: bar.height - ScreenScale.w(6)
        color: Theme.white
        borderColor: Theme.borderBill
        borderWidth: 1
        topLeftRadius: ScreenScale.w(4)
        bottomLeftRadius: ScreenScale.w(4)
        Text { anchors.centerIn: parent; text: "«"; font.pixelSize: ScreenScale.w(18); color: paging.canBack ? Theme.textDark : Theme.textDisabled }
        TapHandler { onTapped: bar.previous() }
    }
    CornerBox {
        id: nextBox
        objectName: "billSwitcherNext"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: ScreenScale.w(28)
        height: bar.height - ScreenScale.w(6)
        color: Theme.white
        borderColor: Theme.borderBill
        borderWidth: 1
        topRightRadius: ScreenScale.w(4)
        bottomRightRadius: ScreenScale.w(4)
        Text { anchors.centerIn: parent; text: "»"; font.pixelSize: ScreenScale.w(18); color: paging.canForward ? Theme.textDark : Theme.textDisabled }
        TapHandler { onTapped: bar.next() }
    }
}
