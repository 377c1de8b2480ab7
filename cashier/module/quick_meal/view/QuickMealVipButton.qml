import QtQuick
import Cashier

// The member button of the fast-food cart header: the member login ("memberLogin") until the
// fast-food member card and button are in the program.
Item {
    id: button
    objectName: "quickMealVipButton"
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Text {
        id: label
        text: qsTrId("memberLogin")
        font.family: "Noto Sans CJK SC"
        font.pixelSize: ScreenScale.w(14)
        color: "#1678F2"
    }
}
