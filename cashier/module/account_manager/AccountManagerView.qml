import QtQuick
import Cashier.Kit
import Cashier.AccountManager

// The credit back office ("/accountManagerView"): the title bar with the way back and the two tabs,
// then the chosen tab. While the shop's credit feature is off both tabs show the enable view. The
// first tab shows the customer list, or one customer's detail while one is open.
Item {
    id: page
    objectName: "accountManagerView"
    readonly property AccountManagerViewLogic logic: Controllers.find("AccountManagerViewLogic")
    readonly property bool creditOn: logic ? logic.openCredit.state : false
    readonly property int shows: logic ? logic.show.state : 0
    readonly property int tab: logic ? logic.currentTab : 0
    // The tabs show once the shop's credit setting of this moment is read, so that a list that the
    // setting replaces never starts a load.
    property bool started: false

    focus: true
    Keys.onEscapePressed: if (logic) logic.backByKey()
    Keys.onBackPressed: if (logic) logic.backByKey()

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    // A tap beside the controls puts the keyboard away.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            page.forceActiveFocus()
            if (page.logic) page.logic.closeKeyBoard()
        }
    }
    AccountManagerMainBar {
        id: bar
        width: page.width
        logic: page.logic
    }
    Item {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        Loader {
            anchors.fill: parent
            active: page.started
            sourceComponent: !page.creditOn ? openView
                             : page.tab === 1 ? ordersView
                             : page.shows === 0 ? peopleView : detailView
        }
    }
    Component {
        id: openView
        OpenCreditView { logic: page.logic }
    }
    Component {
        id: peopleView
        AccountManagerPeopleView { logic: page.logic }
    }
    Component {
        id: detailView
        AccountPeopleDetailView { logic: page.logic }
    }
    Component {
        id: ordersView
        AccountManagerDetailView { logic: page.logic }
    }
    Component.onCompleted: Qt.callLater(function () {
        if (page.logic) page.logic.start()
        page.started = true
    })
}
