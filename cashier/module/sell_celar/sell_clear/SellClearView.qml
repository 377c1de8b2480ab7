import QtQuick
import Cashier.AppBar
import Cashier.Kit
import Cashier.SellClear

// The sold-out page (route "/sellClearView"): a blue title bar with the way back, the search field
// and the personal-centre button, the one-tab header, then the goods with a stock limit beside the
// whole catalogue by group (317 : 643 of the width).
Item {
    id: page
    objectName: "sellClearView"
    focus: true
    Keys.onEscapePressed: Navigator.pop()

    readonly property SellClearLogic logic: Controllers.find("SellClearLogic")
    readonly property real _unit: width / (317 + 643)

    // The personal-centre button opens the end drawer of the page around it.
    function openEndDrawer() { drawer.open() }

    TopNavigationItemLogic { id: personal }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
        MouseArea {
            anchors.fill: parent
            onClicked: if (page.logic) page.logic.unFocusPrinterBaseSet()
        }
    }

    Rectangle {
        id: header
        objectName: "sellClearTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(56)
        color: Theme.accentDeep
        Row {
            id: back
            objectName: "sellClearBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(10)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/return_icon.png"
                tint: Theme.white
            }
            AppText {
                objectName: "sellClearTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("sellClear_sellClearProduct")
                size: AppText.Title
                font.bold: true
                color: Theme.white
            }
            TapHandler { onTapped: Navigator.pop() }
        }
        SearchSellClearView {
            anchors { left: back.right; leftMargin: ScreenScale.w(50); verticalCenter: parent.verticalCenter }
            logic: page.logic
        }
        AppBarButton {
            objectName: "sellClearPersonalCenter"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            iconAsset: "assets/images/img_avatar_new.png"
            label: qsTrId("personalCenter")
            imageUrl: personal.shopLogo
            onTapped: {
                if (page.logic)
                    page.logic.unFocusPrinterBaseSet()
                personal.openEndDrawer()
            }
        }
    }

    SellClearTabber {
        id: tabber
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        logic: page.logic
    }

    SellClearLeftView {
        id: left
        anchors { left: parent.left; top: tabber.bottom; bottom: parent.bottom }
        width: Math.round(317 * page._unit)
        logic: page.logic
    }
    SellClearRightView {
        anchors { left: left.right; right: parent.right; top: tabber.bottom; bottom: parent.bottom }
        logic: page.logic
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
