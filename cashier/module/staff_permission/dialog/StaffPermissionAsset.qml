import QtQuick
import Cashier

// A picture of the authorisation dialog by its asset path. While the picture is not delivered
// beside the program, a small drawn stand-in takes its place (a round mark, or `fallback`).
Item {
    id: asset
    property string path: ""
    property color markColor: "#8FB3FF"
    property Component fallback: null
    readonly property bool delivered: picture.status === Image.Ready

    Image {
        id: picture
        anchors.fill: parent
        source: Dialogs.assetUrl(asset.path)
        fillMode: Image.PreserveAspectFit
        visible: asset.delivered
    }
    Loader {
        anchors.fill: parent
        active: !asset.delivered
        sourceComponent: asset.fallback ? asset.fallback : mark
    }
    Component {
        id: mark
        Rectangle {
            radius: width / 4
            color: asset.markColor
        }
    }
}
