import QtQuick
import Cashier.Access
import Cashier.GoodsBrowser
import Cashier.Kit

// The group chips wrapped into the chosen number of rows, the "setRule" chip last, paged up and
// down by the buttons at the right.
Item {
    id: bar
    objectName: "accessMultilineLabel"
    property AccessListSpuLogic catalogue: null
    // A page step or a centring is under way.
    readonly property bool paging: boxAnimation.running
    readonly property AccessMultilineLabelLogic logic: catalogue ? catalogue.multilineLabel : null
    readonly property var positions: logic ? logic.positions : []
    implicitHeight: logic ? logic.boxHeight : ScreenScale.w(34)

    function place(index) { return index < positions.length ? positions[index] : ({ x: 0, y: 0 }) }

    Connections {
        target: bar.logic
        function onScrollRequested(target, durationMs, easing) {
            boxAnimation.stop()
            boxAnimation.to = Math.max(0, target)
            boxAnimation.duration = durationMs
            boxAnimation.easing.type = Easing.InOutQuad
            boxAnimation.start()
        }
    }
    NumberAnimation { id: boxAnimation; target: box; property: "contentY" }

    Flickable {
        id: box
        objectName: "accessMultilineLabelBox"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: buttons.left; rightMargin: ScreenScale.w(8) }
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: bar.logic ? bar.logic.maxLine * bar.logic.rowHeight + 5 * Math.max(0, bar.logic.maxLine - 1) : 0
        onWidthChanged: if (bar.logic) bar.logic.displayWidth = width
        Component.onCompleted: if (bar.logic) bar.logic.displayWidth = width
        onContentYChanged: if (bar.logic) bar.logic.onScroll(contentY)
        Repeater {
            id: chips
            model: bar.logic ? bar.logic.tabs : []
            delegate: GoodsSortBar {
                required property var modelData
                required property int index
                objectName: "accessGroupChip_" + index
                x: bar.place(index).x
                y: bar.place(index).y
                tabInfo: modelData
                onTapped: bar.catalogue.setIndex(index)
            }
        }
        AccessRuleChip {
            x: bar.place(chips.count).x
            y: bar.place(chips.count).y
            catalogue: bar.catalogue
            onWidthChanged: if (bar.logic) bar.logic.ruleChipWidth = width
            Component.onCompleted: if (bar.logic) bar.logic.ruleChipWidth = width
        }
    }
    Item {
        id: buttons
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: Math.max(up.implicitWidth, down.implicitWidth)
        AccessLabelButton {
            id: up
            objectName: "accessLabelUp"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            height: bar.logic ? bar.logic.rowHeight : implicitHeight
            icon: "assets/images/access_label_up_icon.png"
            label: qsTrId("goUp")
            active: bar.logic ? bar.logic.canScrollUp : false
            onTapped: bar.logic.previous()
        }
        AccessLabelButton {
            id: down
            objectName: "accessLabelDown"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            height: bar.logic ? bar.logic.rowHeight : implicitHeight
            icon: "assets/images/access_label_down_icon.png"
            label: qsTrId("goDown")
            active: bar.logic ? bar.logic.canScrollDown : false
            onTapped: bar.logic.next()
        }
    }
}
