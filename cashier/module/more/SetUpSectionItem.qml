import QtQuick
import Cashier.Kit

// One row of the settings page's section list: the title above its description; the chosen row
// is tinted with its title in the accent colour.
Rectangle {
    id: row
    required property string title
    required property string description
    required property bool chosen
    signal tapped()

    implicitHeight: column.implicitHeight + ScreenScale.w(28)
    color: row.chosen ? Theme.accentTint : Theme.white

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(4)
        color: Theme.accent
        visible: row.chosen
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(16) }
        spacing: ScreenScale.w(6)
        AppText {
            objectName: "setUpSectionTitle"
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            size: AppText.Emphasis
            font.bold: true
            color: row.chosen ? Theme.accent : Theme.textPrimary
        }
        AppText {
            objectName: "setUpSectionDesc"
            width: parent.width
            text: row.description
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            size: AppText.Caption
            color: Theme.textHint
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    TapHandler { onTapped: row.tapped() }
}
