import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The print-copies chooser of the stall ticket pages: the platform's popup menu with 0 to 3
// copies. The rows keep the language in which the chooser was created.
Item {
    id: chooser
    objectName: "customPopupMenuButton"
    // The platform menu, open while a choice is made.
    readonly property alias menu: menu
    property string currentText: ""
    // function(copies)
    property var copiesAction: null

    property string shownText: qsTrId("print_copy_zero")
    property var _rows: []
    Component.onCompleted: {
        _rows = MenuButtonState.printCopies()
        shownText = currentText
    }

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, ScreenScale.w(30))

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(4)
        AppText {
            objectName: "copiesText"
            text: chooser.shownText
            size: 13
            color: Theme.textHint
        }
        Text {
            text: "›"
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textHint
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: menu.popup(chooser, 0, chooser.height)
    }
    Menu {
        id: menu
        objectName: "copiesMenu"
        // Rows made by an Instantiator and put into the menu one by one: a Repeater inside a
        // Menu leaves the menu sized for no rows.
        Instantiator {
            model: chooser._rows
            delegate: MenuItem {
                required property var modelData
                objectName: "copiesRow_" + modelData.copies
                text: modelData.text
                onTriggered: {
                    chooser.shownText = modelData.text
                    if (typeof chooser.copiesAction === "function")
                        chooser.copiesAction(modelData.copies)
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
