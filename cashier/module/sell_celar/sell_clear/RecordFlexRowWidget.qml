import QtQuick
import Cashier.Kit

// One row of the stock-limit list, 42.5 high: the first cell takes what the right-aligned second
// and third cells (60 and 80 units unless the list gives them more) and the 20-unit gap at the end
// leave. The cells' flex weights are their widths in pixels, so the kit's flex row lays them out
// exactly.
CustomFlexRowWidget {
    id: row
    property Component first: null
    property Component second: null
    property Component third: null
    property real secondWidth: ScreenScale.w(60)
    property real thirdWidth: ScreenScale.w(80)

    readonly property int _second: Math.round(secondWidth)
    readonly property int _third: Math.round(thirdWidth)
    readonly property int _gap: Math.round(ScreenScale.w(20))

    height: ScreenScale.w(42.5)
    cells: [
        { flex: Math.max(0, Math.round(width) - _second - _third - _gap), component: first },
        { flex: _second, component: second },
        { flex: _third, component: third },
        { flex: _gap, component: null }
    ]
}
