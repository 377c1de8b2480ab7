import QtQuick
import Cashier.PayFirst

// The page of route "/home", the pay-first counter. A tap that no control takes moves the focus
// off the focused text input; the body is AccountCashier. From its first frame the page follows
// the goods pushes and shows the view its route asked for; a back request in a fast-food shop
// opens the exit prompt instead of leaving.
Item {
    id: page
    objectName: "advancePaymentHome"

    focus: true
    // Esc and the back key lead the pay view back to the goods, as "加菜" does; the ordering view is
    // the home page and asks whether to leave the program.
    function backByKey() {
        if (!counter.backToTheGoods())
            homeState.backRequested()
    }
    Keys.onEscapePressed: page.backByKey()
    Keys.onBackPressed: page.backByKey()

    AdvancePaymentHomeState { id: homeState }

    function popRequested() { return homeState.popRequested() }

    Component.onCompleted: Qt.callLater(function() { if (page) homeState.initState() })
    Component.onDestruction: homeState.pageEnded()

    MouseArea {
        anchors.fill: parent
        onClicked: page.forceActiveFocus()
    }

    AccountCashier {
        id: counter
        anchors.fill: parent
    }
}
