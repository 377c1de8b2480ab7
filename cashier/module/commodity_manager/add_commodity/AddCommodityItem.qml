import QtQuick
import Cashier.Kit

// One row of the goods editor: two halves of equal width with a fixed gap of 28 between them.
Item {
    id: row
    property Component leftChild: null
    property Component rightChild: null

    width: parent ? parent.width : 0
    height: Math.max(leftLoader.height, rightLoader.height)

    Loader {
        id: leftLoader
        // The halves are placed by anchors from the leading edge, which a right-to-left layout flips.
        anchors.left: parent.left
        width: (row.width - ScreenScale.w(28)) / 2
        sourceComponent: row.leftChild
    }
    Loader {
        id: rightLoader
        anchors.left: parent.left
        anchors.leftMargin: leftLoader.width + ScreenScale.w(28)
        width: leftLoader.width
        sourceComponent: row.rightChild
    }
}
