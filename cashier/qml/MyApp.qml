import QtQuick
import Cashier

// The root view of the main window: draws the navigator's stack (pages and dialogs, bottom first),
// brings pages in with their transition, replaces views that fail to build by the lost-route page
// and keeps arrow and page keys from scrolling.
Item {
    id: app
    objectName: "myApp"

    // Design units: widths scale by window width / 1080, heights by the height (at least 700) / 608.
    readonly property real widthScale: width / 1080
    readonly property real heightScale: Math.max(height, 700) / 608

    DisabledScrollAction {}

    Repeater {
        id: stack
        objectName: "routeStack"
        model: Navigator
        delegate: Item {
            id: host
            required property int index
            required property int entryId
            required property string name
            required property url source
            required property var arguments
            required property bool dialog
            required property bool pending
            required property string transition
            required property bool isTop
            required property bool isTopPage

            objectName: dialog ? "dialog:" + entryId : "route:" + name
            width: app.width
            height: app.height
            z: index
            // Pages under the top page stay alive (they keep their state) but are not drawn.
            visible: dialog || isTopPage || slideIn.running
            enabled: isTop || (isTopPage && !dialog)

            Rectangle {
                anchors.fill: parent
                visible: host.dialog
                color: Qt.rgba(0, 0, 0, 0.4)
                MouseArea { anchors.fill: parent }
            }
            Loader {
                id: loader
                objectName: "pageLoader"
                anchors.fill: parent
                Component.onCompleted: {
                    if (host.pending)
                        setSource(host.source, { routeTitle: host.name })
                    else if (host.dialog)
                        setSource(host.source, host.arguments)
                    else
                        setSource(host.source)
                }
                onStatusChanged: if (status === Loader.Error) failed.active = true
            }
            Loader {
                id: failed
                anchors.fill: parent
                active: false
                source: "../web/GlobalErrorWidget.qml"
            }
            NumberAnimation on x {
                id: slideIn
                running: !host.dialog && host.transition !== "none" && host.index > 0
                from: app.width
                to: 0
                duration: host.transition === "cupertino" ? 400 : 300
                easing.type: host.transition === "cupertino" ? Easing.OutQuart : Easing.OutCubic
            }
        }
    }

    // Toasts: bottom centre, 20 px above the edge, 16-point text, faded in and out.
    Rectangle {
        id: toast
        objectName: "toast"
        property alias text: toastText.text
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        z: 100000
        radius: 6
        color: "#CC000000"
        width: toastText.implicitWidth + 32
        height: toastText.implicitHeight + 16
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Text {
            id: toastText
            anchors.centerIn: parent
            color: "white"
            font.pointSize: 16
        }
    }

    Component.onCompleted: Navigator.start("/")
}
