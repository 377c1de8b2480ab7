import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// A picture from the server: the picture when its address is usable (decoded at the box's size),
// the placeholder asset otherwise or when loading fails, an empty box while loading. It does not
// round its corners; callers clip it.
Item {
    id: clipper
    objectName: "imageClipper"

    property string imageUrl: ""
    property string placeholder: "assets/images/product_default_icon.png"
    // Width to height; 0 keeps the size the caller gives.
    property real aspectRatio: 0
    property int fillMode: Image.PreserveAspectCrop

    readonly property bool showsPlaceholder: clipperState.source === "" || picture.status === Image.Error
    readonly property bool loading: clipperState.source !== "" && picture.status === Image.Loading

    implicitHeight: aspectRatio > 0 ? width / aspectRatio : 0

    ImageClipperState {
        id: clipperState
        imageUrl: clipper.imageUrl
    }

    Image {
        id: picture
        objectName: "imageClipperPicture"
        anchors.fill: parent
        visible: status === Image.Ready
        source: clipperState.source
        sourceSize: Qt.size(Math.max(1, Math.ceil(clipper.width)), Math.max(1, Math.ceil(clipper.height)))
        fillMode: clipper.fillMode
        asynchronous: true
        cache: true
        clip: true
        onStatusChanged: if (status === Image.Error) clipperState.reportLoadError("load failed")
    }

    AppIcon {
        objectName: "imageClipperPlaceholder"
        visible: clipper.showsPlaceholder
        anchors.centerIn: parent
        name: clipper.placeholder
        size: Math.max(1, Math.min(clipper.width, clipper.height) / ScreenScale.factor * 0.6)
    }
}
