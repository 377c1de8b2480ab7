import QtQuick
import Cashier.AppBar
import Cashier.DineIn
import Cashier.Kit
import Cashier.ProductSearch
import Cashier.SellingCore

// The page of route "/table", the home screen of a dine-in shop: the title bar with the table
// search box, the state panel, the table list with the search overlay above it, and the end drawer.
Item {
    id: page
    objectName: "afterPaymentHome"

    property var logic: Controllers.find("ListCashierTableLogic")
    property var searchBox: Controllers.find("TableSearchBoxLogic")
    property var search: Controllers.find("TableSearchLogic")
    readonly property real u: width / 1080

    focus: true
    // Esc is the desktop's back request; a back request never closes the page.
    Keys.onEscapePressed: homeState.backRequested()
    Keys.onBackPressed: homeState.backRequested()

    // The title bar's drawer buttons open the end drawer of the page around them.
    function openEndDrawer() { drawer.open() }

    AfterPaymentHomeState { id: homeState }
    // The goods pushes are followed from the first frame on.
    Component.onCompleted: Qt.callLater(homeState.initState)

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }

    // A tap that no control takes closes the keyboard of the search box.
    MouseArea {
        anchors.fill: parent
        onClicked: page.forceActiveFocus()
    }

    CashierMainTitleBar {
        id: titleBar
        objectName: "tableTitleBar"
        width: parent.width
        height: 56 * page.u
        showBack: false
        centerView: Component { TableSearchBox {} }
    }

    Row {
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height

        CashierLeftTableStatus {
            objectName: "tableStatusPanel"
            width: page.width * 161 / 1080
            height: parent.height
            logic: page.logic
            u: page.u
        }
        Item { width: page.width * 7 / 1080; height: parent.height }
        Item {
            id: listArea
            width: page.width * 912 / 1080
            height: parent.height

            NetStateView {
                anchors.fill: parent
                logic: page.logic ? page.logic.netStateLogic : null
                onRefresh: if (page.logic) page.logic.refresh()
                CashierRightTableList {
                    anchors.fill: parent
                    logic: page.logic
                    u: page.u
                }
            }
            TableSearchPage {
                objectName: "tableSearchOverlay"
                anchors.fill: parent
                visible: page.searchBox !== null && page.searchBox.showsOverlay
                search: page.search
                searchBox: page.searchBox
                tables: page.logic
                u: page.u
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
