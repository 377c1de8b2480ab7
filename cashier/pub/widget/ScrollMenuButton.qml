import QtQuick
import Cashier.Kit

// The serial-port chooser of the scale and price-display settings. Ports taken by the other
// device carry "(已被...)" in their text: they show grey and cannot be chosen.
MenuButton {
    id: chooser
    objectName: "scrollMenuButton"

    property var portItems: []
    property string label: ""
    // function(index), function(text)
    property var indexAction: null
    property var textAction: null

    items: portItems
    separatorOnTop: true
    scrollable: true
    menuHeight: ScreenScale.w(200)
    implicitWidth: ScreenScale.w(180)
    implicitHeight: ScreenScale.w(36)
    toggleAction: function(open) {}
    selectionAction: function(text) {
        var index = MenuButtonState.scrollMenuChoice(chooser.portItems, text)
        if (index < 0)
            return
        if (typeof chooser.indexAction === "function")
            chooser.indexAction(index)
        if (typeof chooser.textAction === "function")
            chooser.textAction(text)
    }

    face: faceView
    openFace: faceView
    Component {
        id: faceView
        Item {
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(6)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(4)
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, chooser.width - ScreenScale.w(30))
                    elide: Text.ElideRight
                    text: chooser.label
                    size: 13
                    color: Theme.textPrimary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "▾"
                    font.pixelSize: ScreenScale.w(13)
                    color: Theme.textHint
                }
            }
        }
    }
    separator: Component {
        Rectangle { height: 1; color: Theme.divider }
    }
    itemDelegate: Component {
        Item {
            property var modelData
            height: ScreenScale.w(36)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                x: ScreenScale.w(10)
                text: parent.modelData === undefined ? "" : parent.modelData
                size: 13
                color: MenuButtonState.isTakenPort(text) ? Theme.textTaken : Theme.textPrimary
            }
        }
    }
}
