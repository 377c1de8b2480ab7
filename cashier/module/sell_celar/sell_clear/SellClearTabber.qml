import QtQuick
import Cashier.Kit
import Cashier.SellClear

// The page's one-tab header, 40 high with a bottom border: "goods sold out", with the red count of
// the goods that have a stock limit at the tab's top right while there are any.
Rectangle {
    id: bar
    objectName: "sellClearTabber"
    property SellClearLogic logic: null
    readonly property int _count: logic ? logic.stockCount : 0

    height: ScreenScale.w(40)
    color: Theme.white
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    AppText {
        id: tab
        objectName: "sellClearTab"
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
        text: qsTrId("sellClear_procuctSellClear")
        size: 15
        font.bold: true
        color: Theme.accent
    }
    Rectangle {
        objectName: "sellClearTabBadge"
        visible: bar._count !== 0
        anchors { left: tab.right; bottom: tab.top; leftMargin: -ScreenScale.w(4); bottomMargin: -ScreenScale.w(8) }
        width: Math.max(height, badgeText.implicitWidth + ScreenScale.w(6))
        height: ScreenScale.w(16)
        radius: height / 2
        color: Theme.negativeWarm
        AppText {
            id: badgeText
            objectName: "sellClearTabBadgeText"
            anchors.centerIn: parent
            text: bar._count
            size: 10
            color: Theme.white
        }
    }
}
