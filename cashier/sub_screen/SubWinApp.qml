import QtQuick
import Cashier

// The customer screen's root view: until its pages land it shows the shop's currency symbol.
Rectangle {
    objectName: "subWinApp"
    required property SubWindowChannel channel
    color: "white"
    Text {
        objectName: "subWinSymbol"
        anchors.centerIn: parent
        text: parent.channel ? parent.channel.currencySymbol : ""
        font.pointSize: 32
    }
}
