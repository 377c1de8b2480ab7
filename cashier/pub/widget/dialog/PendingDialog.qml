import QtQuick
import Cashier.Kit

// The dialog of an entry whose own view has not been built yet: titled with its view's name and
// closed without a value by its close mark.
Item {
    id: root
    objectName: "pendingDialog"
    property string dialogTitle: ""
    // Esc and the back key close it as its close mark does.
    readonly property bool closesOnBack: true
    implicitWidth: ScreenScale.w(360)
    implicitHeight: ScreenScale.w(160)

    Text {
        objectName: "pendingDialogTitle"
        anchors.centerIn: parent
        width: parent.width - ScreenScale.w(40)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.dialogTitle
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textPrimary
    }
    DialogCloseMark {
        objectName: "pendingDialogClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(10) }
        size: 16
        onTapped: Dialogs.closeSelf(root)
    }
}
