import QtQuick
import Cashier
import Cashier.GoodsBrowser
import Cashier.Kit

// On white: the picture of the selected cart line on the left five eighths, the order list on the
// right.
Rectangle {
    id: page
    objectName: "menuHalfImgWidget"
    required property SubScreenWidgetState subState
    property real u: width / 1080
    color: Theme.white

    Item {
        width: parent.width * 5 / 8
        height: parent.height
        ImageClipper {
            objectName: "menuHalfImgPicture"
            anchors.fill: parent
            visible: page.subState.selectedImage !== ""
            imageUrl: page.subState.selectedImage
            placeholder: "sub_half_default_img.png"
            fillMode: Image.PreserveAspectCrop
        }
        AppIcon {
            objectName: "menuHalfImgDefault"
            visible: page.subState.selectedImage === ""
            anchors.centerIn: parent
            name: "sub_half_default_img.png"
            size: 240
            u: page.u
        }
    }
    SubShopWidget {
        x: parent.width * 5 / 8
        width: parent.width - x
        height: parent.height
        subState: page.subState
        u: page.u
    }
}
