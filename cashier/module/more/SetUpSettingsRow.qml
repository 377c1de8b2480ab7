import QtQuick
import Cashier.Kit

// The settings row the settings sections share: the bold title, under it the grey description in
// at most two lines, the control (the row's children) at the right end, and a divider along the
// bottom unless told otherwise. A row without a description shows its title alone.
Item {
    id: row
    required property string title
    property string description: ""
    property bool showDivider: true
    // The whole row takes the tap (an entry row); a row of a switch leaves it to its control.
    property bool tappable: false
    default property alias control: holder.data
    signal tapped()

    implicitHeight: Math.max(texts.implicitHeight, holder.childrenRect.height) + ScreenScale.w(36)

    TapHandler {
        enabled: row.tappable
        onTapped: row.tapped()
    }
    Column {
        id: texts
        anchors { left: parent.left; right: holder.left; rightMargin: ScreenScale.w(24)
                  verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(6)
        AppText {
            objectName: "settingsRowTitle"
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            font.pixelSize: ScreenScale.w(row.description === "" ? 18 : 16)
            font.bold: true
            color: Theme.textPrimary
        }
        AppText {
            objectName: "settingsRowDesc"
            visible: row.description !== ""
            width: parent.width
            text: row.description
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            size: 13
            color: Theme.textHint
        }
    }
    Item {
        id: holder
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: childrenRect.width
        height: childrenRect.height
    }
    Rectangle {
        visible: row.showDivider
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
