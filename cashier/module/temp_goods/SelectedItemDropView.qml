import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.TempGoods

// A drop-down over a list of texts: the caller's `child` is the button; a tap opens the list below
// it with a check mark at the chosen texts, and a tap on an entry reports its index through
// `selected`. Single choice checks the entry and closes; multiple choice stays open and the caller
// moves the check marks through the controller. The checked texts are taken from `selectedList`
// once, at start.
Item {
    id: drop
    objectName: "selectedItemDropView"

    property var dataList: []
    property Component child: null
    property bool isMultiple: false
    property var selectedList: []
    property SelectedMenuController controller: null
    property real fontSize: ScreenScale.w(14)
    property color textColor: Theme.textPrimary
    signal selected(int index)

    readonly property alias popupOpen: dropPopup.opened
    // One row per entry plus one, up to 270 units; a longer list scrolls.
    readonly property real popupHeightUnits: Math.min((dataList.length + 1) * 34, 270)
    readonly property real popupHeight: ScreenScale.w(popupHeightUnits)

    Component.onCompleted: {
        selectedList = selectedList ? selectedList.slice() : []
        if (controller)
            controller.attach(drop)
    }

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    Loader {
        id: face
        anchors.fill: parent
        sourceComponent: drop.child
    }
    MouseArea {
        objectName: "selectedItemDropButton"
        anchors.fill: parent
        onClicked: {
            var topLeft = drop.mapToItem(dropPopup.parent, 0, drop.height)
            dropPopup.x = topLeft.x
            dropPopup.y = topLeft.y
            dropPopup.width = drop.width
            dropPopup.open()
        }
    }

    Popup {
        id: dropPopup
        objectName: "selectedItemDropPopup"
        parent: Overlay.overlay
        padding: 0
        modal: false
        dim: false
        // The open list has the keys: its Esc closes it and goes no further (the page beneath
        // would leave on it too).
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        height: drop.popupHeight
        background: Rectangle {
            color: Theme.white
            radius: ScreenScale.w(4)
            border.color: Theme.borderLight
            border.width: 1
        }
        contentItem: ListView {
            id: dropList
            objectName: "selectedItemDropList"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dropPopup.opened ? drop.dataList : []
            delegate: Item {
                id: dropEntry
                objectName: "selectedItemDropEntry"
                required property var modelData
                required property int index
                readonly property bool checked: drop.selectedList.indexOf(modelData) >= 0
                width: dropList.width
                height: ScreenScale.w(34)
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: ScreenScale.w(10)
                    anchors.right: tick.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: dropEntry.modelData
                    font.pixelSize: drop.fontSize
                    color: drop.textColor
                }
                Text {
                    id: tick
                    objectName: "selectedItemDropCheck"
                    visible: dropEntry.checked
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenScale.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✓"
                    font.pixelSize: drop.fontSize
                    color: Theme.accent
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.surfaceGrey
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        // Closing takes this row away: keep what the report needs first.
                        var view = drop
                        var at = dropEntry.index
                        if (view.isMultiple) {
                            view.selected(at)
                            return
                        }
                        view.selectedList = [dropEntry.modelData]
                        dropPopup.close()
                        view.selected(at)
                    }
                }
            }
        }
    }
}
