import QtQuick
import Cashier.Kit

// A text link of a credit table row.
Text {
    id: link
    property string key: ""
    signal tapped()
    text: qsTrId(key)
    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(14)
    color: Theme.brandBlue
    MouseArea {
        anchors.fill: parent
        anchors.margins: -ScreenScale.w(6)
        onClicked: link.tapped()
    }
}
