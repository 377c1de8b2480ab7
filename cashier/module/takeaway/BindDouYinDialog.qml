import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The guide of the Douyin store binding: the four steps in Douyin's merchant back office, then the
// continue button, which closes this guide and opens the authorisation.
Rectangle {
    id: dialog
    objectName: "bindDouYinDialog"
    required property bool isRefresh

    implicitWidth: ScreenScale.w(600)
    implicitHeight: Dialogs.screenHeight - ScreenScale.w(200)
    radius: ScreenScale.w(5)
    color: Theme.white

    BindDouYinState {
        id: state
        refresh: dialog.isRefresh
    }

    Flickable {
        anchors { fill: parent; topMargin: ScreenScale.w(48); leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); bottomMargin: ScreenScale.w(72) }
        contentHeight: steps.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: steps
            width: parent.width
            ItemView1 { width: steps.width; douyin: state }
            ItemView2 { width: steps.width }
            ItemView3 { width: steps.width }
            ItemView4 { width: steps.width }
        }
    }
    DialogCloseMark {
        objectName: "bindDouYinDialogClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        size: 20
        onTapped: Dialogs.closeSelf(dialog)
    }
    DialogButton {
        objectName: "bindDouYinContinue"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(18) }
        width: ScreenScale.w(225)
        height: ScreenScale.w(39)
        filled: true
        text: "上述已完成，继续授权"
        onClicked: {
            Dialogs.closeSelf(dialog)
            state.openEmpower()
        }
    }
}
