import QtQuick
import Cashier.Kit
import Cashier.DineIn
import Cashier.Intl

// The area head bar: area tabs and the "<<" / ">>" buttons. It is drawn again only when the
// selected area or the loaded areas change, not on every update of the tables.
Rectangle {
    id: head
    property var logic: null
    property real u: 1
    property var tabs: []
    property int selected: logic ? logic.areaIndex : 0
    color: Theme.white

    function reload() { head.tabs = head.logic ? head.logic.areaTabs() : [] }
    Component.onCompleted: reload()
    Connections {
        target: head.logic
        function onAreaIndexChanged() { head.reload() }
    }
    Connections {
        target: head.logic ? head.logic.netStateLogic : null
        function onStateChanged() { head.reload() }
    }
    // The "all" tab is named in the interface language.
    Connections {
        target: MessagesController
        function onLanguageChanged() { head.reload() }
    }

    ListView {
        id: tabList
        objectName: "tableAreaTabs"
        anchors.left: parent.left
        anchors.leftMargin: 11 * head.u
        anchors.right: buttons.left
        anchors.rightMargin: 5 * head.u
        height: parent.height
        orientation: ListView.Horizontal
        clip: true
        spacing: 10 * head.u
        model: head.tabs
        currentIndex: head.selected
        delegate: Item {
            required property var modelData
            required property int index
            width: tabBox.width
            height: tabList.height
            Rectangle {
                id: tabBox
                objectName: "tableAreaTab" + index
                readonly property bool chosen: index === head.selected
                anchors.verticalCenter: parent.verticalCenter
                width: tabText.implicitWidth + 30 * head.u
                height: 34 * head.u
                radius: 6 * head.u
                color: chosen ? Theme.selectedStrong : Theme.surfacePageCool
                border.color: chosen ? Theme.accentBright : Theme.borderTable
                Text {
                    id: tabText
                    anchors.centerIn: parent
                    text: modelData.areaName
                    font.pixelSize: 12 * head.u
                    color: tabBox.chosen ? Theme.accentBright : Theme.textDark
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (head.logic) head.logic.setIndex(index)
                }
            }
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 11 * head.u
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            objectName: "previousArea"
            width: 42 * head.u; height: 34 * head.u
            color: Theme.surfacePageCool
            border.color: Theme.borderTable
            Text {
                anchors.centerIn: parent
                text: "<<"
                font.pixelSize: 13 * head.u
                color: head.selected > 0 ? Theme.textDark : Theme.textArrowDisabled
            }
            MouseArea { anchors.fill: parent; onClicked: if (head.logic) head.logic.previousArea() }
        }
        Rectangle {
            objectName: "nextArea"
            width: 42 * head.u; height: 34 * head.u
            color: Theme.surfacePageCool
            border.color: Theme.borderTable
            Text {
                anchors.centerIn: parent
                text: ">>"
                font.pixelSize: 13 * head.u
                color: head.selected < head.tabs.length - 1 ? Theme.textDark : Theme.textArrowDisabled
            }
            MouseArea { anchors.fill: parent; onClicked: if (head.logic) head.logic.nextArea() }
        }
    }
}
