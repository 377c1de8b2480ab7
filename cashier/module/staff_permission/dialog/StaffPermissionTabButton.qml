import QtQuick
import Cashier

// What the two tab buttons share: the picture of their state under the label.
Item {
    id: tab
    property bool isSelected: false
    property string text: ""
    property string selectedPicture: ""
    property string unselectedPicture: ""
    property bool leftSide: true
    signal tap()

    implicitHeight: ScreenScale.w(30)

    StaffPermissionAsset {
        anchors.fill: parent
        path: tab.isSelected ? tab.selectedPicture : tab.unselectedPicture
        fallback: Component {
            Rectangle {
                color: tab.isSelected ? "#2F6BFF" : "#EEF3FF"
                radius: ScreenScale.w(4)
                // Square on the side where the two tabs meet.
                Rectangle {
                    width: parent.radius
                    height: parent.height
                    color: parent.color
                    anchors.right: tab.leftSide ? parent.right : undefined
                    anchors.left: tab.leftSide ? undefined : parent.left
                }
            }
        }
    }
    Text {
        objectName: "tabLabel"
        anchors.centerIn: parent
        text: tab.text
        color: tab.isSelected ? "white" : "#2F6BFF"
        font.pixelSize: ScreenScale.w(10)
    }
    MouseArea { anchors.fill: parent; onClicked: tab.tap() }
}
