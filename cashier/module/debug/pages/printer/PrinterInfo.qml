import QtQuick
import Cashier.Kit
import Cashier.Debug

// One column of the printer test page: its title over a scrolling list of printer rows.
Rectangle {
    id: column
    property string title: ""
    property var rows: []
    signal rowTapped(int row)
    signal printTapped(int row)

    color: Theme.white
    radius: ScreenScale.w(4)

    AppText {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(8) }
        text: column.title
        color: Theme.textPrimary
        size: AppText.Body
        font.bold: true
    }
    ListView {
        anchors {
            left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom
            margins: ScreenScale.w(8)
        }
        clip: true
        spacing: ScreenScale.w(6)
        model: column.rows
        delegate: PrintItem {
            required property var modelData
            required property int index
            objectName: "printItem" + index
            width: ListView.view.width
            title: modelData.title
            subtitle: modelData.subtitle
            icon: modelData.icon
            selected: modelData.selected
            onTapped: column.rowTapped(index)
            onPrintTapped: column.printTapped(index)
        }
    }
}
