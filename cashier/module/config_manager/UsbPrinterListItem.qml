import QtQuick
import Cashier.Kit

// One USB printer: its name on one line, the check corner blue while it is the chosen one.
RemarkItem {
    id: item
    property string name: ""
    height: ScreenScale.w(52)
    Text {
        objectName: "usbPrinterListItemName"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(28) }
        text: item.name
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: ScreenScale.w(15)
        color: Theme.textPrimary
    }
}
