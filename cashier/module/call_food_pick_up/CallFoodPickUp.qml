import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// One tab of a call-number screen: a list, a grey divider and the keypad, sharing the width by
// `shares` (the page 692 : 5 : 383, the pop-up 461 : 5 : 223). The screen hands it the list and
// keypad controllers of its tab; the pop-up also passes its smaller sizes.
Item {
    id: tab
    objectName: history ? "callFoodPickUpHistoryOrder" : "callFoodPickUp"

    property bool history: false
    property bool compact: false
    required property CallFoodPickUpListViewLogic listLogic
    required property CallFoodPickUpNumberSearchLogic searchLogic
    property var shares: [692, 5, 383]
    property real u: ScreenScale.factor

    readonly property real shareSum: shares[0] + shares[1] + shares[2]

    CallFoodPickUpListView {
        id: listView
        objectName: tab.history ? "callFoodPickUpHistoryListView" : "callFoodPickUpListView"
        x: 0
        width: tab.width * tab.shares[0] / tab.shareSum
        height: tab.height
        logic: tab.listLogic
        history: tab.history
        stackButtons: tab.compact
        u: tab.u
        margin: tab.compact ? 10 : 16
        rowGap: tab.compact ? 6 : 10
        cellShares: tab.compact ? [90, 85, 40, 140] : [164, 183, 80, 180]
        titleSize: tab.compact ? 17 : 20
        numberSize: tab.compact ? 23 : 34
        headTextSize: tab.compact ? 10 : 12
        bodyTextSize: tab.compact ? 10 : 14
    }
    Rectangle {
        id: divider
        x: listView.width
        width: tab.width * tab.shares[1] / tab.shareSum
        height: tab.height
        color: Theme.borderCool
    }
    CallFoodPickUpNumberSearch {
        objectName: tab.history ? "callFoodPickUpHistoryNumberSearch" : "callFoodPickUpNumberSearch"
        x: divider.x + divider.width
        width: tab.width - x
        height: tab.height
        logic: tab.searchLogic
        u: tab.u
        margin: tab.compact ? 4 : 16
        keyWidth: tab.compact ? 65 : 113
        keyHeight: tab.compact ? 48 : 68
        keyGap: tab.compact ? 4 : 6
        keyTextSize: tab.compact ? 18 : 25
        numberSize: tab.compact ? 23 : 34
        hintSize: tab.compact ? 14 : 17
        buttonHeight: tab.compact ? 51 : 45
        boxHeight: tab.compact ? 90 : 125
        keysGap: tab.compact ? 8 : 17
        buttonGap: tab.compact ? 8 : 15
        scrolls: !tab.compact
    }
}
