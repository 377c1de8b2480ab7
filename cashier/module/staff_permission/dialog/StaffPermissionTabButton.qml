import QtQuick
import Cashier.Kit
import Cashier.SellingCore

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

    // The two tabs meet with square corners: the picture's rounded corners on the meeting side
    // fall outside the clip.
    Item {
        anchors.fill: parent
        clip: true
        AppIcon {
            objectName: "tabPicture"
            x: tab.leftSide ? 0 : -ScreenScale.w(6)
            width: parent.width + ScreenScale.w(6)
            height: parent.height
            name: tab.isSelected ? tab.selectedPicture : tab.unselectedPicture
        }
    }
    Text {
        objectName: "tabLabel"
        anchors.centerIn: parent
        text: tab.text
        color: tab.isSelected ? Theme.white : Theme.accentVivid
        font.pixelSize: ScreenScale.w(10)
    }
    MouseArea { anchors.fill: parent; onClicked: tab.tap() }
}
