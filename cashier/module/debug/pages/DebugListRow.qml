import QtQuick
import Cashier.Kit

// A row of the debug page: its text and a trailing arrow. An information row (`tappable` false)
// does not react to a tap.
Item {
    id: row
    property string text: ""
    property bool tappable: true
    signal tapped()

    implicitHeight: ScreenScale.w(48)

    AppText {
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: arrow.left; rightMargin: ScreenScale.w(12)
                  verticalCenter: parent.verticalCenter }
        text: row.text
        elide: Text.ElideRight
        size: AppText.Emphasis
        color: Theme.textPrimary
    }
    AppText {
        id: arrow
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
        text: "›"
        size: 22
        color: Theme.textSecondary
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    TapHandler {
        enabled: row.tappable
        onTapped: row.tapped()
    }
}
