import QtQuick
import Cashier.Access
import Cashier.Kit

// The picker's search field: a rounded box with a search icon and, while a text is set, "clear".
// Every change goes to the catalogue, whose search runs once the text has rested a second.
Rectangle {
    id: box
    objectName: "accessSearchView"
    property AccessListSpuLogic logic: null

    height: ScreenScale.w(40)
    radius: height / 2
    color: Theme.surfacePage

    AppIcon {
        id: icon
        anchors { left: parent.left; leftMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
        name: "assets/images/search_icon.png"
        size: 18
    }
    AppTextInput {
        id: input
        objectName: "accessSearchInput"
        anchors { left: icon.right; leftMargin: ScreenScale.w(8); right: clear.visible ? clear.left : parent.right; rightMargin: ScreenScale.w(8)
                  verticalCenter: parent.verticalCenter }
        clip: true
        size: 15
        color: Theme.textPrimary
        text: box.logic ? box.logic.searchText : ""
        onTextEdited: if (box.logic) box.logic.searchGoods(text)
        onAccepted: KeyboardProviders.visibility.hide()
        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === ""
            text: qsTrId("sellClear_pleaseInputProductName")
            font: input.font
            color: Theme.textHint
        }
    }
    AppText {
        id: clear
        objectName: "accessSearchClear"
        anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        visible: input.text !== ""
        text: qsTrId("clear")
        size: AppText.Body
        color: Theme.accent
        TapHandler { onTapped: if (box.logic) box.logic.searchGoods("") }
    }
}
