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
    Keys.onEscapePressed: homeState.backRequested()
    Keys.onBackPressed: homeState.backRequested()

    AdvancePaymentHomeState { id: homeState }

    function popRequested() { return homeState.popRequested() }

    Component.onCompleted: Qt.callLater(function() { if (page) homeState.initState() })
    Component.onDestruction: homeState.pageEnded()

    MouseArea {
        anchors.fill: parent
        onClicked: page.forceActiveFocus()
    }

    AccountCashier {
        anchors.fill: parent
    }
}
