import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The records tab: the filter bar, a thin separator, then the platform tabs, the column titles
// and the records.
Rectangle {
    id: detail
    objectName: "vouchesVerifyDetailView"
    readonly property var logic: Controllers.find("VouchesVerifyDetailLogic")
    color: Theme.surfacePage

    VouchesVerifyDetailTopView {
        id: filterBar
        width: detail.width
        height: ScreenScale.w(64)
        logic: detail.logic
    }
    VouchesVerifyDetailBottomView {
        y: filterBar.height + ScreenScale.w(2)
        width: detail.width
        height: detail.height - y
        logic: detail.logic
    }
}
