import QtQuick
import Cashier.Kit

// A labelled single choice among texts: the chip row with up to four options, the paged row with
// more. The mark follows the host's selected text.
Item {
    id: row
    property string label: ""
    property string selected: ""
    property var options: []
    property string namePrefix: "typeSelection"
    signal chosen(string text)
    implicitHeight: ScreenScale.w(56)

    Text {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        textFormat: Text.StyledText
        text: "<font color='" + Theme.negativeBright + "'>* </font>" + row.label + ":"
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textPrimary
    }
    Loader {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        sourceComponent: row.options.length <= 4 ? plain : paged
    }
    Component {
        id: plain
        GroupTagItemWidget {
            options: row.options
            selected: row.selected
            namePrefix: row.namePrefix
            onChosen: (text) => row.chosen(text)
        }
    }
    Component {
        id: paged
        PageTurn {
            options: row.options
            selected: row.selected
            namePrefix: row.namePrefix
            onChosen: (text) => row.chosen(text)
        }
    }
}
