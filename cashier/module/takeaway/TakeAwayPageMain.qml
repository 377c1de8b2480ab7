import QtQuick
import Cashier.AppBar
import Cashier.Kit
import Cashier.Takeaway

// The takeaway page: a loading view until the bindings are known, then the administration of the
// bound stores or, while none is bound, the binding view.
Rectangle {
    id: page
    objectName: "takeAwayPageMain"
    readonly property TakeAwayPageMainLogic logic: Controllers.find("TakeAwayPageMainLogic") as TakeAwayPageMainLogic
    color: Theme.surfacePage

    Loader {
        anchors.fill: parent
        sourceComponent: !page.logic || page.logic.showsLoading ? loadingView
                         : page.logic.showsAdministration ? administrationView : bindingView
    }

    Component {
        id: loadingView
        Item {
            objectName: "takeAwayLoadingView"
            TopNavigationItem {
                id: loadingBar
                width: parent.width
                height: implicitHeight
            }
            LoadingListPage {
                anchors { left: parent.left; right: parent.right; top: loadingBar.bottom; bottom: parent.bottom }
            }
        }
    }
    Component {
        id: administrationView
        TakeAwayAdministration {}
    }
    Component {
        id: bindingView
        TakeAwayLogin {}
    }
}
