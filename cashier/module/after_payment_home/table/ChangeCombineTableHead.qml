import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The area tabs of the picking dialog (the areas holding a table to settle), with the arrows that
// move one tab and are greyed at either end.
Item {
    id: head
    property var logic: Controllers.find("ChangeCombineTableLogic")
    // Which head this is: "ChangeCombineTableHead" or "SelectToChangeTableHead".
    property string headName: "ChangeCombineTableHead"
    property real u: ScreenScale.factor
    readonly property bool settle: headName === "ChangeCombineTableHead"
    readonly property var names: logic ? (logic.revision, settle ? logic.settleAreaNames() : logic.emptyAreaNames()) : []
    readonly property int selected: logic ? Math.min(settle ? logic.settleTabIndex : logic.emptyTabIndex, names.length - 1) : 0
    height: 40 * u

    component Arrow: Rectangle {
        id: arrow
        property string glyph
        property bool enabledHere
        property real unit: 1
        signal tapped()
        width: 30 * unit
        height: 30 * unit
        radius: 4 * unit
        color: Theme.surfacePageCool
        Text { anchors.centerIn: parent; text: arrow.glyph; font.pixelSize: 14 * arrow.unit; color: arrow.enabledHere ? Theme.textDark : Theme.textDisabled }
        MouseArea { anchors.fill: parent; onClicked: arrow.tapped() }
    }

    Arrow {
        id: left
        objectName: head.headName + "Previous"
        anchors.verticalCenter: parent.verticalCenter
        glyph: "<"
        unit: head.u
        enabledHere: head.selected > 0
        onTapped: if (head.logic) head.logic.previous(head.headName)
    }
    ListView {
        id: tabs
        anchors.left: left.right
        anchors.leftMargin: 6 * head.u
        anchors.right: right.left
        anchors.rightMargin: 6 * head.u
        height: parent.height
        orientation: ListView.Horizontal
        clip: true
        spacing: 8 * head.u
        model: head.names
        currentIndex: head.selected
        delegate: Rectangle {
            required property string modelData
            required property int index
            objectName: head.headName + "Tab" + index
            readonly property bool chosen: index === head.selected
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            width: tabText.implicitWidth + 24 * head.u
            height: 30 * head.u
            radius: 4 * head.u
            color: chosen ? Theme.selectedStrong : Theme.surfacePageCool
            border.color: chosen ? Theme.accentBright : Theme.borderTableButton
            Text { id: tabText; anchors.centerIn: parent; text: modelData; font.pixelSize: 13 * head.u; color: chosen ? Theme.accentBright : Theme.textDark }
            MouseArea {
                anchors.fill: parent
                onClicked: if (head.logic) head.settle ? head.logic.setIndex(index) : head.logic.setChangeTableCurTabIndex(index)
            }
        }
    }
    Arrow {
        id: right
        objectName: head.headName + "Next"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        glyph: ">"
        unit: head.u
        enabledHere: head.selected < head.names.length - 1
        onTapped: if (head.logic) head.logic.next(head.headName)
    }
}
