import QtQuick
import Cashier.FastFood
import Cashier.Kit

// The bar-layout chip of both group bars: opens the line-count dialog.
Rectangle {
    id: chip
    objectName: "quickMealSetRule"
    property QtObject browser: null
    readonly property real u: ScreenScale.factor
    width: label.implicitWidth + 20 * u
    height: 34 * u
    color: Theme.transparent
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3 * chip.u
        anchors.bottomMargin: 3 * chip.u
        radius: 4 * chip.u
        color: Theme.selectedFill
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: qsTrId("setRule")
        color: Theme.accentBright
        font.pixelSize: 13 * chip.u
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (chip.browser) chip.browser.openLineDialog()
    }
}
