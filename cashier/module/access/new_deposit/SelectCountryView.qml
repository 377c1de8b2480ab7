import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The dial-code chooser of the phone row: "+" and the code with a drop-down arrow. Its menu lists
// the countries loaded by the shared country list; the shown text is taken once when it is made
// and afterwards changes only by a choice in the menu.
Item {
    id: chooser
    objectName: "selectCountryView"
    required property string text
    property var rows: []
    // function(row)
    property var changeAction: null
    signal opened()

    property string shownText: ""
    Component.onCompleted: shownText = text

    implicitWidth: row.implicitWidth + ScreenScale.w(8)
    implicitHeight: ScreenScale.w(30)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(2)
        AppText {
            objectName: "selectCountryText"
            anchors.verticalCenter: parent.verticalCenter
            text: chooser.shownText
            size: 13
            color: Theme.textPrimary
        }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/member_dial_code_arrow.png" }
    }
    TapHandler {
        onTapped: {
            chooser.opened()
            menu.open()
        }
    }
    Menu {
        id: menu
        objectName: "selectCountryMenu"
        y: chooser.height
        Instantiator {
            model: chooser.rows
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
            delegate: AppMenuItem {
                required property string modelData
                required property int index
                objectName: "selectCountryItem_" + index
                text: modelData
                size: 13
                onTriggered: {
                    const code = modelData.split(" (")[0]
                    chooser.shownText = code.replace("+ ", "+")
                    if (chooser.changeAction)
                        chooser.changeAction(index)
                }
            }
        }
    }
}
