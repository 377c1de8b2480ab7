import QtQuick
import Cashier.Kit

// One row of the toolbox: a bold title, a grey explanation under it, a switch at the right and a
// thin grey line under the row. A tap on the switch asks for the other position (`toggleAsked`);
// the switch moves only when its value changes.
Item {
    id: row
    property string title: ""
    property string explanation: ""
    property bool value: false
    property string switchName: ""
    signal toggleAsked(bool value)

    implicitHeight: texts.implicitHeight + ScreenScale.w(32)

    Column {
        id: texts
        anchors { left: parent.left; right: toggle.left; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24)
                  verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(8)
        AppText {
            text: row.title
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        AppText {
            width: parent.width
            text: row.explanation
            wrapMode: Text.WordWrap
            size: AppText.Body
            color: Theme.textSecondary
        }
    }
    SwitchButton {
        id: toggle
        objectName: row.switchName
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
        value: row.value
        onTapped: row.toggleAsked(!row.value)
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
