import QtQuick

// The page of a route whose own page has not been built yet: titled with the route name.
Rectangle {
    objectName: "routePendingPage"
    property string routeTitle: ""
    color: "#F5F6F7"
    Text {
        objectName: "routePendingTitle"
        anchors.centerIn: parent
        text: parent.routeTitle
        font.pointSize: 16
    }
}
