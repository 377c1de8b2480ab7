import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The commission staff list: mobile and name per row, a check mark on the chosen one, and two
// buttons that scroll by one step. The list is loaded once the panel has shown.
Item {
    id: panel
    property TableOpenMainState panelState: null
    readonly property real u: ScreenScale.factor
    readonly property real step: ScreenScale.w(163)
    property bool canScrollUp: false
    property bool canScrollDown: false
    readonly property var rows: panelState ? panelState.staffRows : []

    onVisibleChanged: if (visible && panelState) Qt.callLater(panelState.loadStaff)
    Component.onCompleted: if (visible && panelState) Qt.callLater(panelState.loadStaff)
    onRowsChanged: if (rows.length > 4 && !canScrollDown) Qt.callLater(function() { panel.canScrollDown = true })

    function follow() {
        if (list.contentHeight - list.height <= panel.step)
            return
        panel.canScrollUp = list.contentY > 0
        panel.canScrollDown = list.contentY < list.contentHeight - list.height
    }
    function scrollDown() {
        const max = Math.max(0, list.contentHeight - list.height)
        if (list.contentY >= 0 && list.contentY < max)
            move.to = list.contentY + Math.min(panel.step, max - list.contentY), move.restart()
    }
    function scrollUp() {
        const max = Math.max(0, list.contentHeight - list.height)
        if (list.contentY > 0 && list.contentY <= max)
            move.to = list.contentY >= panel.step ? list.contentY - panel.step : 0, move.restart()
    }
    NumberAnimation { id: move; target: list; property: "contentY"; duration: 300; easing.type: Easing.OutCubic }

    AppText {
        id: heading
        text: qsTrId("table_open_select_commission_title")
        font.pixelSize: 18 * panel.u
        font.bold: true
        color: Theme.textDark
    }
    Rectangle {
        id: table
        y: heading.height + 16 * panel.u
        width: panel.width
        height: panel.height - y - buttons.height - 16 * panel.u
        border.color: Theme.borderLight
        radius: 4 * panel.u
        Rectangle {
            id: head
            width: parent.width
            height: 40 * panel.u
            color: Theme.surfacePage
            AppText {
                x: 16 * panel.u; anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("table_open_staff_mobile")
                font.pixelSize: 14 * panel.u; color: Theme.textCaption
            }
            AppText {
                x: parent.width * 0.5; anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("table_open_staff_name")
                font.pixelSize: 14 * panel.u; color: Theme.textCaption
            }
        }
        AppText {
            objectName: "tableOpenStaffNoData"
            visible: panel.rows.length === 0
            anchors.centerIn: parent
            text: qsTrId("table_open_staff_no_data")
            font.pixelSize: 14 * panel.u; color: Theme.textArrowDisabled
        }
        ListView {
            id: list
            y: head.height
            width: parent.width
            height: parent.height - head.height
            clip: true
            model: panel.rows
            boundsBehavior: Flickable.StopAtBounds
            onContentYChanged: panel.follow()
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "tableOpenStaffRow" + index
                width: list.width
                height: 48 * panel.u
                AppText {
                    x: 16 * panel.u; anchors.verticalCenter: parent.verticalCenter
                    text: modelData.mobile
                    font.pixelSize: 15 * panel.u; color: Theme.textDark
                }
                AppText {
                    x: parent.width * 0.5; anchors.verticalCenter: parent.verticalCenter
                    text: modelData.staffName
                    font.pixelSize: 15 * panel.u; color: Theme.textDark
                }
                AppIcon {
                    visible: modelData.marked
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * panel.u
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/check_icon.png"
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                MouseArea { anchors.fill: parent; onClicked: panel.panelState.tapStaff(index) }
            }
        }
    }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44 * panel.u
        spacing: 12 * panel.u
        Repeater {
            model: [{ key: "table_open_staff_scroll_up", arrow: "︽", up: true },
                    { key: "table_open_staff_scroll_down", arrow: "︾", up: false }]
            delegate: Rectangle {
                required property var modelData
                readonly property bool active: modelData.up ? panel.canScrollUp : panel.canScrollDown
                objectName: modelData.up ? "tableOpenScrollUp" : "tableOpenScrollDown"
                width: (buttons.width - buttons.spacing) / 2
                height: buttons.height
                radius: 6 * panel.u
                color: active ? Theme.white : Theme.surfacePage
                border.color: active ? Theme.borderStrong : Theme.surfacePage
                AppText {
                    anchors.centerIn: parent
                    text: modelData.arrow + " " + qsTrId(modelData.key)
                    font.pixelSize: 14 * panel.u
                    color: parent.active ? Theme.textDark : Theme.textArrowDisabled
                }
                MouseArea { anchors.fill: parent; onClicked: modelData.up ? panel.scrollUp() : panel.scrollDown() }
            }
        }
    }
}
