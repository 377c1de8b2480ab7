import QtQuick
import Cashier.Kit

// The goods a kitchen or label stall prints, chosen per source: a bordered box of four rows in two
// columns (the shop's own goods, Meituan "8", Ele.me "7", JD "9"); a tap reports the row's source
// code ("" for the shop's own goods) and the picker opens for it. The rows show their labels only.
Rectangle {
    id: box
    // The four labels, in the order of the sources.
    property var labels: []
    signal sourceTapped(string source)

    readonly property var sources: ["", "8", "7", "9"]

    height: content.implicitHeight + ScreenScale.w(24)
    radius: ScreenScale.w(6)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
        spacing: ScreenScale.w(8)
        AppText {
            width: parent.width
            text: qsTrId("dangKou_printProductSelection")
            elide: Text.ElideRight
            size: 15
            font.bold: true
            color: Theme.textPrimary
        }
        Grid {
            id: grid
            width: parent.width
            columns: 2
            columnSpacing: ScreenScale.w(24)
            rowSpacing: ScreenScale.w(8)
            readonly property real cellWidth: (width - columnSpacing) / 2
            Repeater {
                model: box.sources.length
                delegate: Rectangle {
                    id: row
                    required property int index
                    objectName: "boothGoodsSource_" + index
                    width: grid.cellWidth
                    height: ScreenScale.w(34)
                    radius: ScreenScale.w(4)
                    color: Theme.surfaceLight
                    AppText {
                        anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: arrow.left; rightMargin: ScreenScale.w(8)
                                  verticalCenter: parent.verticalCenter }
                        text: row.index < box.labels.length ? box.labels[row.index] : ""
                        elide: Text.ElideRight
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                    Text {
                        id: arrow
                        anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                        text: "›"
                        font.pixelSize: ScreenScale.w(18)
                        color: Theme.textHint
                    }
                    MouseArea { anchors.fill: parent; onClicked: box.sourceTapped(box.sources[row.index]) }
                }
            }
        }
    }
}
