import QtQuick

// A small view for the harness's own test: a button that counts clicks on a fake controller
// handed in as a context property, and a coloured box whose colour comes from an initial property.
Rectangle {
    id: root
    width: 200
    height: 100
    color: boxColor
    property color boxColor: "white"
    property bool warnNow: false

    onWarnNowChanged: if (warnNow) console.warn("probe warning")

    Rectangle {
        objectName: "button"
        x: 10; y: 10; width: 80; height: 40
        color: "#0000ff"
        MouseArea {
            anchors.fill: parent
            onClicked: probeController.clicks = probeController.clicks + 1
        }
    }
    Text {
        objectName: "label"
        x: 100; y: 10
        text: "clicks " + probeController.clicks
    }
    Item {
        objectName: "hidden"
        visible: false
        width: 10; height: 10
    }
}
