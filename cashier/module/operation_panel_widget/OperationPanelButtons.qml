import QtQuick
import Cashier.Kit
import Cashier.OperationPanel

// The scrolling column of buttons under an operation panel's stepper. Every shown button takes
// the same height, at most the design's 44 units and low enough that the whole column fits the
// panel, so that the last button is never left below a 1080-high screen; only when buttons would
// grow too low to read the column scrolls.
Flickable {
    id: column
    objectName: "operationPanelButtons"

    default property alias buttons: content.data
    property alias spacing: content.spacing

    // Read by every OperationPanelButton inside (see its `_fitHeight`).
    readonly property real operationButtonHeight: _measure[0] > 0
        ? Math.max(ScreenScale.w(30), (height - _measure[1]) / _measure[0]) : 0
    // The shown buttons, and the height the rest takes: the spacing between shown items and the
    // gaps (items marked `operationPanelGap`), columns inside columns too.
    readonly property var _measure: _measureShown(content)

    function _measureShown(item) {
        let buttons = 0
        let fixed = 0
        let shown = 0
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            ++shown
            if (child.operationPanelButton === true) {
                ++buttons
            } else if (child.operationPanelGap === true) {
                // A gap keeps its own height.
                fixed += child.height
            } else {
                const inner = _measureShown(child)
                buttons += inner[0]
                fixed += inner[1]
            }
        }
        if (item.spacing !== undefined && shown > 1)
            fixed += item.spacing * (shown - 1)
        return [buttons, fixed]
    }

    contentHeight: content.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: content
        width: column.width
    }
}
