import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The deposit page right after a table was opened ("/tableOpenReceiveEarnestMoneyMain", the
// route argument is the new order's id): a blue title bar with the way back and the receive form
// for that order. Leaving closes it with false; a paid deposit closes it from the form.
Rectangle {
    id: page
    objectName: "tableOpenReceiveEarnestMoneyMain"
    color: Theme.surfacePage
    // The opened table's order id, from the route's arguments.
    property string busiOrderId: ""
    Component.onCompleted: {
        const a = Navigator.arguments
        page.busiOrderId = a && a.busiOrderId ? a.busiOrderId : ""
    }

    function leave() { Navigator.pop(false) }

    focus: true
    Keys.onEscapePressed: page.leave()
    Keys.onBackPressed: page.leave()

    Rectangle {
        id: bar
        objectName: "tableOpenReceiveEarnestMoneyBar"
        width: parent.width
        height: ScreenScale.w(56)
        color: Theme.accentDeep
        Row {
            objectName: "tableOpenReceiveEarnestMoneyBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/return_icon.png"
                size: 35
                tint: Theme.white
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("table_open_earnest_money_title")
                size: AppText.Title
                font.bold: true
                color: Theme.white
            }
            TapHandler { onTapped: page.leave() }
        }
    }
    ReceiveEarnestMoneyMain {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        fromTableOpen: true
        busiOrderId: page.busiOrderId
    }
}
