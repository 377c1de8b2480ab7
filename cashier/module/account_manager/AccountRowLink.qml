import QtQuick
import Cashier.Kit

// A text link of a credit table row.
AppText {
    id: link
    property string key: ""
    signal tapped()
    text: qsTrId(key)
    size: AppText.Body
    color: Theme.accent
    MouseArea {
        anchors.fill: parent
        anchors.margins: -ScreenScale.w(6)
        onClicked: link.tapped()
    }
}
