import QtQuick
import Cashier.Access
import Cashier.GoodsBrowser
import Cashier.Kit

// The group chips in one line that scrolls sideways, the "setRule" chip last, with the page
// buttons at the right.
Item {
    id: bar
    objectName: "accessSingleLabel"
    property AccessListSpuLogic catalogue: null
    // A page step or a centring is under way.
    readonly property bool paging: lineAnimation.running
    readonly property AccessSingleLabelLogic logic: catalogue ? catalogue.singleLabel : null
    implicitHeight: ScreenScale.w(34)

    Connections {
        target: bar.logic
        function onScrollRequested(target, durationMs, easing) {
            // A line shorter than its view has nowhere to go.
            const end = Math.max(0, line.contentWidth - line.width)
            lineAnimation.stop()
            lineAnimation.to = Math.max(0, Math.min(target, end))
            lineAnimation.duration = durationMs
            lineAnimation.easing.type = easing === 1 ? Easing.InBounce : Easing.InOutQuad
            lineAnimation.start()
        }
    }
    NumberAnimation { id: lineAnimation; target: line; property: "contentX" }

    Flickable {
        id: line
        objectName: "accessSingleLabelLine"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: buttons.left; rightMargin: ScreenScale.w(8) }
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: chips.width
        contentHeight: height
        onWidthChanged: if (bar.logic) bar.logic.viewWidth = width
        Component.onCompleted: if (bar.logic) bar.logic.viewWidth = width
        onContentXChanged: if (bar.logic) bar.logic.onScroll(contentX)
        Row {
            id: chips
            Repeater {
                model: bar.logic ? bar.logic.tabs : []
                delegate: GoodsSortBar {
                    required property var modelData
                    required property int index
                    objectName: "accessGroupChip_" + index
                    tabInfo: modelData
                    onTapped: bar.catalogue.setIndex(index)
                }
            }
            AccessRuleChip {
                catalogue: bar.catalogue
                onWidthChanged: if (bar.logic) bar.logic.ruleChipWidth = width
                Component.onCompleted: if (bar.logic) bar.logic.ruleChipWidth = width
            }
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        AccessLabelButton {
            objectName: "accessLabelLeft"
            icon: "assets/images/access_label_left_icon.png"
            active: bar.logic ? bar.logic.canScrollLeft : false
            onTapped: bar.logic.previous()
        }
        AccessLabelButton {
            objectName: "accessLabelRight"
            icon: "assets/images/access_label_right_icon.png"
            active: bar.logic ? bar.logic.canScrollRight : false
            onTapped: bar.logic.next()
        }
    }
}
