import QtQuick
import Cashier.Kit
import Cashier.UserInfo

// A page holding the main-cashier row, for the main-cashier tests (dialogs open above it).
Rectangle {
    objectName: "bindPrintStage"
    color: Theme.white
    BindPrint {
        x: 40
        y: 40
        width: ScreenScale.w(340)
        text: qsTrId("useThisPrint")
        fontSize: ScreenScale.w(15)
    }
}
