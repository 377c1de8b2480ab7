import QtQuick
import Cashier.Kit
import Cashier.SellClear

// The title bar's search field, 315 x 30: a search icon, the text (white on the bar's blue) and,
// while a search text is set, "clear". Every change goes to the page's controller, whose search
// runs once the text has rested.
Rectangle {
    id: box
    objectName: "searchSellClearView"
    property SellClearLogic logic: null

    width: ScreenScale.w(315)
    height: ScreenScale.w(30)
    radius: height / 2
    color: Theme.white20

    Connections {
        target: box.logic
        function onUnfocusRequested() { input.focus = false }
    }

    AppIcon {
        id: icon
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        name: "assets/images/search_icon.png"
        size: 16
        tint: Theme.white
    }
    AppTextInput {
        id: input
        objectName: "sellClearSearchInput"
        anchors { left: icon.right; leftMargin: ScreenScale.w(8); right: clear.visible ? clear.left : parent.right
                  rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
        clip: true
        size: AppText.Body
        color: Theme.white
        onTextEdited: if (box.logic) box.logic.searchGoods(text)
        onAccepted: {
            if (box.logic)
                box.logic.searchGoods(text)
            focus = false
            KeyboardProviders.visibility.hide()
        }
        onEditingFinished: focus = false
        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === ""
            text: qsTrId("sellClear_pleaseInputProductName")
            elide: Text.ElideRight
            font: input.font
            color: Theme.white67
        }
    }
    AppText {
        id: clear
        objectName: "sellClearSearchClear"
        anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        visible: box.logic !== null && box.logic.searchKey !== ""
        text: qsTrId("clear")
        size: AppText.Body
        color: Theme.white
        TapHandler {
            onTapped: {
                input.text = ""
                if (box.logic)
                    box.logic.searchGoods("")
            }
        }
    }
}
