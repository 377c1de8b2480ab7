import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The current call list beside its keypad, with the controllers the call-number page's binding
// put, as the call-number page lays them out; for the screen tests until that page lands.
Rectangle {
    id: panels
    objectName: "callNumberPanels"
    color: Theme.surfacePage

    CallFoodPickUpListView {
        id: listView
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: keypad.left
        anchors.margins: ScreenScale.w(12)
        logic: Controllers.find("CallFoodPickUpListViewLogic")
    }
    CallFoodPickUpNumberSearch {
        id: keypad
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: ScreenScale.w(12)
        anchors.bottomMargin: ScreenScale.w(12)
        anchors.rightMargin: ScreenScale.w(12)
        width: ScreenScale.w(390)
        logic: Controllers.find("CallFoodPickUpNumberSearchLogic")
    }
}
