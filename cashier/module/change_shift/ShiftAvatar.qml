import QtQuick
import Cashier.Kit

// The signed-in user's round picture, 86 units across; the default avatar stands in while there
// is none or it cannot be shown.
Item {
    id: avatar
    property string url: ""
    width: ScreenScale.w(86)
    height: width
    AppIcon {
        anchors.fill: parent
        visible: avatar.url === "" || picture.status !== Image.Ready
        name: "assets/images/img_avatar_new.png"
        size: 86
    }
    Image {
        id: picture
        anchors.fill: parent
        visible: avatar.url !== "" && status === Image.Ready
        source: avatar.url
        fillMode: Image.PreserveAspectCrop
        layer.enabled: visible
    }
}
