import QtQuick
import Cashier.Access
import Cashier.Kit

// The last chip of both group bars: "setRule" opens the choice of how many rows of chips show.
Item {
    id: chip
    objectName: "accessRuleChip"
    property AccessListSpuLogic catalogue: null
    implicitWidth: ruleText.implicitWidth + ScreenScale.w(28)
    implicitHeight: ScreenScale.w(34)
    width: implicitWidth
    height: implicitHeight
    Rectangle {
        anchors { fill: parent; topMargin: ScreenScale.w(3); bottomMargin: ScreenScale.w(3); rightMargin: ScreenScale.w(6) }
        radius: ScreenScale.w(4)
        color: Theme.selectedFill
        AppText {
            id: ruleText
            anchors.centerIn: parent
            text: qsTrId("setRule")
            size: 15
            color: Theme.accentBright
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (chip.catalogue) chip.catalogue.chooseLine()
    }
}
