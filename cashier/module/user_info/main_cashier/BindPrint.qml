import QtQuick
import Cashier.Kit
import Cashier.UserInfo

// The main-cashier row: its label and, at the end, the switch that binds this register as the
// shop's main cashier. Taps on the row beside the switch do nothing.
Item {
    id: row
    objectName: "bindPrint"
    property string text: ""
    property real fontSize: ScreenScale.w(13)
    readonly property BindPrintLogic logic: BindPrintLogic {}

    implicitHeight: ScreenScale.w(44)
    Component.onCompleted: logic.onInit()

    MouseArea { anchors.fill: parent }
    AppText {
        objectName: "bindPrintLabel"
        anchors { left: parent.left; right: toggle.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
        text: row.text
        elide: Text.ElideRight
        font.pixelSize: row.fontSize
        color: Theme.textPrimary
    }
    CustomWithTextSwitchButton {
        id: toggle
        objectName: "bindPrintSwitch"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: ScreenScale.w(60)
        height: ScreenScale.w(25)
        value: row.logic.bound
        onChanged: (value) => row.logic.toggle(value)
    }
}
