import QtQuick
import Cashier.Kit
import Cashier.Login

// The clear button of a login field.
AppIcon {
    id: button
    signal tap()
    objectName: "clearButton"
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    name: "assets/images/login_empty_icon.png"
    MouseArea { anchors.fill: parent; onClicked: button.tap() }
}
