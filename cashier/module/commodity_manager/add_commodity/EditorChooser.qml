import QtQuick
import Cashier.Kit

// A chooser half-row: the names chosen so far aligned right, then the arrow; the whole half-row
// is the tap area.
EditorCell {
    id: chooser
    property string shown: ""
    signal tapped()

    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(4)
        AppText {
            objectName: chooser.objectName + "Text"
            width: Math.min(implicitWidth, chooser.width - chooser.labelWidth - ScreenScale.w(40))
            anchors.verticalCenter: parent.verticalCenter
            text: chooser.shown
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textSecondary
            size: AppText.Body
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/choice_icon.png"
        }
    }
    MouseArea {
        objectName: chooser.objectName + "Tap"
        parent: chooser
        anchors.fill: parent
        onClicked: chooser.tapped()
    }
}
