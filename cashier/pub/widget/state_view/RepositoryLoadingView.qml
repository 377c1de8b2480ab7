import QtQuick
import Cashier.Kit

// The loading skeleton of a goods grid: 10 placeholder cells, 5 to a row, sized like the cells of
// the goods grid (five across, four rows filling the goods area); it does not bounce.
GridView {
    id: grid
    objectName: "repositoryLoadingView"
    interactive: true
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    model: 10
    cellWidth: width / 5
    cellHeight: Math.max(1, height / 4)
    delegate: Item {
        width: grid.cellWidth
        height: grid.cellHeight
        SkeletonCell {
            anchors.fill: parent
            anchors.margins: ScreenScale.w(5)
        }
    }
}
