import QtQuick
import Cashier.Kit

// The title row of the location and staff dialogs: the title at the left, the close mark at the
// right closing `dialog` without a value.
Item {
    id: bar
    property string title: ""
    property Item dialog: null
    property string closeName: ""
    width: parent ? parent.width : 0
    height: ScreenScale.w(52)
    AppText {
        objectName: bar.closeName + "Title"
        anchors { left: parent.left; right: close.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
        text: bar.title
        elide: Text.ElideRight
        size: 17
        font.bold: true
        color: Theme.textDark
    }
    DialogCloseMark {
        id: close
        objectName: bar.closeName
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        size: 18
        onTapped: Dialogs.closeSelf(bar.dialog)
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.borderLight }
}
