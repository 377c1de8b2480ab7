import QtQuick

// One mode tab of the login form: white text on blue when selected, blue text otherwise.
Rectangle {
    id: tab
    required property real u
    property bool leftTab: true
    property bool isSelected: false
    property string text: ""
    signal tap()

    height: 30 * u
    color: isSelected ? "#2F6BFF" : "#EEF3FF"
    radius: 4 * u
    Text {
        anchors.centerIn: parent
        text: tab.text
        color: tab.isSelected ? "white" : "#2F6BFF"
        font.pixelSize: 10 * tab.u
    }
    MouseArea { anchors.fill: parent; onClicked: tab.tap() }
}
