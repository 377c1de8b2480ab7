import QtQuick
import QtQuick.Controls
import Cashier
import Cashier.GoodsBrowser
import Cashier.Kit

// The image banner: the default picture without images, one still image, or a carousel that
// slides (800 ms) to the next image at the interval of its code, endlessly.
Item {
    id: banner
    objectName: "subBannerWidget"
    required property SubScreenWidgetState subState
    property var images: []
    property string intervalCode: ""
    readonly property int count: images ? images.length : 0
    readonly property int interval: subState.bannerInterval(intervalCode)
    clip: true

    AppIcon {
        objectName: "subBannerDefault"
        visible: banner.count === 0
        anchors.fill: parent
        name: "zh/full_default_banner.jpg"
    }
    ImageClipper {
        id: still
        objectName: "subBannerImage"
        visible: banner.count === 1
        anchors.fill: parent
        imageUrl: banner.count === 1 ? banner.images[0] : ""
        placeholder: "zh/full_default_banner.jpg"
        fillMode: Image.PreserveAspectCrop
        BusyIndicator { anchors.centerIn: parent; running: still.loading; visible: running }
    }
    PathView {
        id: carousel
        objectName: "subBannerCarousel"
        visible: banner.count > 1
        anchors.fill: parent
        model: banner.count > 1 ? banner.images : []
        interactive: false
        pathItemCount: banner.count
        snapMode: PathView.SnapOneItem
        highlightRangeMode: PathView.StrictlyEnforceRange
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightMoveDuration: 800
        path: Path {
            startX: carousel.width / 2 - banner.count * carousel.width / 2
            startY: carousel.height / 2
            PathLine { x: carousel.width / 2 + banner.count * carousel.width / 2; y: carousel.height / 2 }
        }
        delegate: ImageClipper {
            required property string modelData
            width: carousel.width
            height: carousel.height
            imageUrl: modelData
            placeholder: "zh/full_default_banner.jpg"
            fillMode: Image.PreserveAspectCrop
            BusyIndicator { anchors.centerIn: parent; running: parent.loading; visible: running }
        }
    }
    Timer {
        id: turn
        objectName: "subBannerTimer"
        interval: banner.interval
        repeat: true
        running: banner.count > 1 && banner.visible
        onTriggered: carousel.incrementCurrentIndex()
    }
    // Another interval starts the carousel anew.
    onIntervalCodeChanged: {
        carousel.currentIndex = 0
        turn.restart()
    }
}
