import QtQuick
import Cashier.AppBar
import Cashier.Kit
import Cashier.ChangeShift

// The shift page ("/changeShiftView"): the blue title bar with the way back and, under it, the
// open shift's figures above the handover card, or the card to open a shift. Nothing shows under
// the bar while the status is unknown.
Item {
    id: page
    objectName: "changeShiftView"
    property OpenShiftLogic logic: Controllers.find("OpenShiftLogic")

    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Component.onCompleted: if (logic) logic.queryOpenShiftStatus()
    function openEndDrawer() { drawer.open() }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    Rectangle {
        id: bar
        objectName: "changeShiftBar"
        width: page.width
        height: ScreenScale.w(56)
        color: Theme.accentDeep
        Row {
            objectName: "changeShiftBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(8)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/return_icon.png"
                size: 20
                tint: Theme.white
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("change_shifts")
                size: AppText.Title
                font.bold: true
                color: Theme.white
            }
            TapHandler { onTapped: Navigator.pop() }
        }
    }
    Flickable {
        objectName: "changeShiftBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: body.height + ScreenScale.w(32)
        visible: page.logic !== null && page.logic.hasStatus
        Column {
            id: body
            y: ScreenScale.w(16)
            x: ScreenScale.w(16)
            width: parent.width - 2 * x
            spacing: ScreenScale.w(16)
            OpenShiftDataView {
                visible: page.logic !== null && page.logic.isOpen
                width: parent.width
                logic: page.logic
            }
            HasOpenShiftView {
                visible: page.logic !== null && page.logic.isOpen
                width: parent.width
                logic: page.logic
            }
            OpenShiftView {
                visible: page.logic !== null && !page.logic.isOpen
                width: parent.width
                logic: page.logic
            }
        }
    }
    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
