import QtQuick
import Cashier.Kit

// The deposit dialogs' header: the title on the left, the close mark on the right, a divider below.
Item {
    id: header
    property string title: ""
    property string namePrefix: "earnestMoney"
    signal closeTapped()
    width: parent ? parent.width : 0
    height: ScreenScale.w(46)
    AppText {
        objectName: header.namePrefix + "Title"
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        width: parent.width - ScreenScale.w(70)
        elide: Text.ElideRight
        text: header.title
        size: 17
        font.bold: true
        color: Theme.textDark
    }
    DialogCloseMark {
        objectName: header.namePrefix + "Close"
        anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        size: 18
        onTapped: header.closeTapped()
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
