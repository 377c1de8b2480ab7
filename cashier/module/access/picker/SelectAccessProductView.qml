import QtQuick
import Cashier.Access
import Cashier.AppBar
import Cashier.Kit

// The goods picker of a new deposit (route "/selectAccessProductView"): a title bar with the back
// arrow, the search field and the personal-centre button, over three columns: the picked goods
// (283 parts of the width), the quantity panel (80) and the storable goods by group (718).
Item {
    id: page
    objectName: "selectAccessProductView"
    focus: true
    Keys.onEscapePressed: Navigator.pop()

    readonly property NewDepositMainLogic deposit: Controllers.find("NewDepositMainLogic")
    readonly property AccessListSpuLogic catalogue: Controllers.find("AccessListSpuLogic")
    readonly property real _unit: width / (283 + 80 + 718)

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
        MouseArea {
            anchors.fill: parent
            onClicked: KeyboardProviders.visibility.hide()
        }
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(56)
        color: Theme.white
        Row {
            id: back
            objectName: "selectAccessBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(10)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/return_icon.png"
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("access_selecteAccess")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            TapHandler { onTapped: Navigator.pop() }
        }
        AccessSearchView {
            anchors { left: back.right; leftMargin: ScreenScale.w(40); verticalCenter: parent.verticalCenter }
            width: ScreenScale.w(420)
            logic: page.catalogue
        }
        AppBarButton {
            objectName: "selectAccessPersonalCenter"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            iconAsset: "assets/images/img_avatar_new.png"
            label: qsTrId("personalCenter")
            labelColor: Theme.textPrimary
            onTapped: {
                KeyboardProviders.visibility.hide()
                drawer.open()
            }
        }
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: Theme.divider
    }

    AccessShoppingTrolley {
        id: trolley
        anchors { left: parent.left; top: divider.bottom; bottom: parent.bottom }
        width: Math.round(283 * page._unit)
        logic: page.deposit
    }
    AccessOperationPanelMain {
        id: panel
        anchors { left: trolley.right; top: divider.bottom; bottom: parent.bottom }
        width: Math.round(80 * page._unit)
        logic: page.deposit
    }
    AccessCoreBodyView {
        anchors { left: panel.right; right: parent.right; top: divider.bottom; bottom: parent.bottom }
        logic: page.catalogue
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
