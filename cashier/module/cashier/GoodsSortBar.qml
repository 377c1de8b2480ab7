import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// One group tab chip: the group's name, blue when selected, with the red count of its goods in
// the cart. It writes its laid-out size back into its tab record.
Item {
    id: chip
    objectName: "goodsSortBar"
    property QtObject tabInfo: null
    signal tapped()
    property real badgeDiameter: 14
    property real badgeTextSize: 9

    readonly property real u: ScreenScale.factor
    readonly property bool selected: tabInfo ? tabInfo.isSelected : false
    readonly property int badgeCount: tabInfo ? tabInfo.badgeCount : 0

    implicitWidth: Math.max(71 * u, nameText.implicitWidth + 28 * u)
    implicitHeight: 34 * u
    width: implicitWidth
    height: implicitHeight

    onWidthChanged: if (tabInfo) tabInfo.width = width
    onHeightChanged: if (tabInfo) tabInfo.height = height
    onTabInfoChanged: if (tabInfo) { tabInfo.width = width; tabInfo.height = height }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3 * chip.u
        anchors.bottomMargin: 3 * chip.u
        anchors.rightMargin: 6 * chip.u
        radius: 4 * chip.u
        color: chip.selected ? Theme.selectedFill : Theme.surfacePage
        border.width: 1
        border.color: chip.selected ? Theme.accentBright : Theme.borderBill
        Text {
            id: nameText
            objectName: "goodsSortBarName"
            anchors.centerIn: parent
            text: chip.tabInfo ? chip.tabInfo.name : ""
            color: chip.selected ? Theme.accentBright : Theme.textTitle
            font.pixelSize: 15 * chip.u
        }
    }

    Rectangle {
        objectName: "goodsSortBarBadge"
        visible: chip.badgeCount !== 0
        anchors.right: parent.right
        anchors.top: parent.top
        width: Math.max(height, badgeText.implicitWidth + 6 * chip.u)
        height: chip.badgeDiameter * chip.u
        radius: height / 2
        color: Theme.negativeWarm
        Text {
            id: badgeText
            objectName: "goodsSortBarBadgeText"
            anchors.centerIn: parent
            text: chip.badgeCount
            color: Theme.white
            font.pixelSize: chip.badgeTextSize * chip.u
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: chip.tapped()
    }
}
