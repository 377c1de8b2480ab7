import QtQuick
import Cashier.Kit
import Cashier.Login

// One mode tab of the login form, drawn on its tab picture: white text on blue when selected, blue
// text otherwise.
AppIcon {
    id: tab
    property bool leftTab: true
    property bool isSelected: false
    property string text: ""
    signal tap()

    height: 30 * u
    name: isSelected
        ? (leftTab ? "assets/images/login_check_left_tab_button.png" : "assets/images/login_check_right_tab_button.png")
        : (leftTab ? "assets/images/login_uncheck_left_tab_button.png" : "assets/images/login_uncheck_right_tab_button.png")
    Text {
        anchors.centerIn: parent
        text: tab.text
        color: tab.isSelected ? Theme.white : Theme.accentVivid
        font.pixelSize: 10 * tab.u
    }
    MouseArea { anchors.fill: parent; onClicked: tab.tap() }
}
