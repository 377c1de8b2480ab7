import QtQuick

// The clear button of a login field.
Text {
    id: button
    required property real u
    signal tap()
    objectName: "clearButton"
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    text: "✕"
    color: "#BBBBBB"
    font.pixelSize: 10 * u
    MouseArea { anchors.fill: parent; onClicked: button.tap() }
}
