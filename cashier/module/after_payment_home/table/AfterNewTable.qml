import QtQuick
import Cashier.Kit
import Cashier.DineIn

// The floor plan: one page per area, changed only by the head bar. Sizes and positions are the
// server's logical pixels, not scaled.
ListView {
    id: pages
    objectName: "tableFloorPages"
    property var logic: null
    property real u: 1
    // The floor plan is the room as drawn in the back office: its picture and the tables' positions
    // are places in that room, not reading order, so a right-to-left interface does not mirror it.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    orientation: ListView.Horizontal
    interactive: false
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 0
    clip: true
    readonly property var tabs: logic ? (logic.revision, logic.areaTabs()) : []
    model: tabs.length
    onCurrentIndexChanged: if (logic && currentIndex >= 0 && currentIndex !== logic.areaIndex) logic.setIndex(currentIndex, true)
    Connections {
        target: pages.logic
        function onJumpToPage(index) { pages.currentIndex = index }
    }

    delegate: Item {
        id: pageItem
        required property int index
        readonly property var area: pages.tabs[index] || ({})
        width: pages.width
        height: pages.height

        Rectangle {
            objectName: "floorPlanEmpty" + pageItem.index
            anchors.fill: parent
            visible: !pageItem.area.hasTables
            color: Theme.surfacePageCool
            radius: 8 * pages.u
            Text {
                anchors.centerIn: parent
                text: qsTrId("no_image_table")
                font.pixelSize: 13 * pages.u
                color: Theme.textLabelGrey
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: pageItem.area.hasTables === true
            radius: 8 * pages.u
            clip: true
            color: Theme.surfacePageCool
            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: canvas.width * canvas.scale
                contentHeight: canvas.height * canvas.scale
                clip: true
                PinchArea {
                    width: Math.max(view.contentWidth, view.width)
                    height: Math.max(view.contentHeight, view.height)
                    pinch.target: canvas
                    pinch.minimumScale: 0.5
                    pinch.maximumScale: 3
                }
                Item {
                    id: canvas
                    objectName: "floorPlanCanvas" + pageItem.index
                    transformOrigin: Item.TopLeft
                    width: pageItem.area.viewLength || 100
                    height: pageItem.area.viewWidth || 100

                    Image {
                        objectName: "floorPlanBackground" + pageItem.index
                        anchors.fill: parent
                        visible: status === Image.Ready
                        source: pageItem.area.showBackgroundImage || ""
                        sourceSize.width: canvas.width
                        sourceSize.height: canvas.height
                        asynchronous: true
                        onStatusChanged: if (status === Image.Error && pages.logic) pages.logic.logImageError(String(source))
                    }
                    Repeater {
                        model: pages.logic ? (pages.logic.revision, pages.logic.tableCards(pageItem.index, false)) : []
                        delegate: TableShape { onTapped: pages.logic.tapTable(modelData.tableId) }
                    }
                    Rectangle {
                        objectName: "floorPlanVeil" + pageItem.index
                        anchors.fill: parent
                        visible: pages.logic !== null && pages.logic.tableState !== 0
                        color: Theme.black45
                        MouseArea { anchors.fill: parent }
                    }
                    Repeater {
                        model: pages.logic && pages.logic.tableState !== 0 && pageItem.index === pages.logic.areaIndex
                               ? (pages.logic.revision, pages.logic.tableCards(pageItem.index, true)) : []
                        delegate: TableShape { onTapped: pages.logic.tapTable(modelData.tableId) }
                    }
                }
            }
        }
    }

    component TableShape: Rectangle {
        id: shape
        required property var modelData
        readonly property var card: modelData
        signal tapped()
        objectName: "floorPlanTable_" + card.codeDesc
        x: card.x
        y: card.y
        width: card.length
        height: card.width
        radius: card.round ? card.width / 2 : 0
        transformOrigin: Item.TopLeft
        rotation: card.rotation
        color: ({ "0": Theme.white, "1": Theme.positive, "2": Theme.warning, "3": Theme.disabledSlate })[card.tableStatus] || Theme.white
        border.width: 1
        border.color: card.free ? Theme.borderGrey : color
        readonly property color ink: card.free ? Theme.textDark : Theme.white
        Column {
            anchors.centerIn: parent
            width: parent.width
            Text {
                width: parent.width
                height: shape.height * 5 / 9 * 0.6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                text: shape.card.codeDesc
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.smallestTextSize
                font.pixelSize: Math.max(12, height)
                elide: Text.ElideRight
                color: shape.ink
            }
            Text {
                width: parent.width
                height: shape.height * 4 / 9 * 0.6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                text: qsTrId("howManyPeople").replace("%s", shape.card.guests)
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.smallestTextSize
                font.pixelSize: Math.max(12, height)
                elide: Text.ElideRight
                color: shape.ink
            }
        }
        MouseArea { anchors.fill: parent; onClicked: shape.tapped() }
    }
}
