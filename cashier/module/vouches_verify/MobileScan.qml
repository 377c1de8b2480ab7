import QtQuick
import QtQuick.Shapes
import QtMultimedia
import Cashier.Kit
import Cashier.VouchesVerify

// The camera scan page: reads one bar code or QR code and hands its text back as the page's
// result (the empty text on back). In landscape the camera's picture is turned a quarter turn; the
// rotate button switches to portrait and back, remembered for the next openings. A camera that
// cannot run shows why, in place of its picture.
Rectangle {
    id: root
    objectName: "mobileScan"
    color: Theme.black

    readonly property bool landscape: scan.landscape
    readonly property real bodyWidth: body.width
    readonly property real bodyHeight: body.height
    // The clear square: 0.8 of the screen's height in landscape, of its width in portrait, kept
    // within the screen when the screen itself does not turn.
    readonly property real cutOut: Math.min(0.8 * (root.landscape ? root.height : root.width),
                                            0.8 * Math.min(root.bodyWidth, root.bodyHeight))

    MobileScanState {
        id: scan
        objectName: "mobileScanState"
        previewSink: preview.videoSink
    }
    Component.onCompleted: scan.start()

    focus: true
    Keys.onEscapePressed: scan.back()
    Keys.onBackPressed: scan.back()

    Rectangle {
        id: bar
        objectName: "mobileScanBar"
        width: root.width
        height: ScreenScale.w(56)
        color: Theme.accentDeep
        z: 2

        Item {
            objectName: "mobileScanBack"
            height: parent.height
            width: ScreenScale.w(56)
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/return_icon.png"
                tint: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: scan.back() }
        }
        AppText {
            objectName: "mobileScanTitle"
            anchors.centerIn: parent
            text: qsTrId("saoYiSao")
            size: AppText.Title
            font.bold: true
            color: Theme.white
        }
        Item {
            objectName: "mobileScanRotate"
            anchors.right: parent.right
            height: parent.height
            width: ScreenScale.w(56)
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/mobile_scan_rotate_icon.png"
                tint: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: scan.rotate() }
        }
    }

    Item {
        id: body
        objectName: "mobileScanBody"
        y: bar.height
        width: root.width
        height: root.height - bar.height
        clip: true

        // The camera's picture, covering the area; turned a quarter turn back in landscape, so
        // its sides swap to still cover it.
        VideoOutput {
            id: preview
            objectName: "mobileScanPreview"
            anchors.centerIn: parent
            width: root.landscape ? body.height : body.width
            height: root.landscape ? body.width : body.height
            rotation: root.landscape ? -90 : 0
            fillMode: VideoOutput.PreserveAspectCrop
            visible: scan.status !== MobileScanState.Error
        }

        // The dimmed area around the clear square, with its corner marks.
        Shape {
            id: overlay
            objectName: "mobileScanOverlay"
            anchors.fill: parent
            visible: scan.status !== MobileScanState.Error
            readonly property real side: root.cutOut
            readonly property real cutLeft: (width - side) / 2
            readonly property real cutTop: (height - side) / 2
            readonly property real cornerRadius: ScreenScale.w(10)
            ShapePath {
                strokeWidth: -1
                fillColor: Theme.black50
                fillRule: ShapePath.OddEvenFill
                PathSvg {
                    path: {
                        const w = overlay.width, h = overlay.height
                        const l = overlay.cutLeft, t = overlay.cutTop, s = overlay.side, r = overlay.cornerRadius
                        return "M 0 0 H " + w + " V " + h + " H 0 Z "
                            + "M " + (l + r) + " " + t + " H " + (l + s - r)
                            + " A " + r + " " + r + " 0 0 1 " + (l + s) + " " + (t + r)
                            + " V " + (t + s - r)
                            + " A " + r + " " + r + " 0 0 1 " + (l + s - r) + " " + (t + s)
                            + " H " + (l + r)
                            + " A " + r + " " + r + " 0 0 1 " + l + " " + (t + s - r)
                            + " V " + (t + r)
                            + " A " + r + " " + r + " 0 0 1 " + (l + r) + " " + t + " Z"
                    }
                }
            }
            Repeater {
                model: 4
                delegate: Item {
                    id: corner
                    required property int index
                    readonly property bool atRight: index === 1 || index === 3
                    readonly property bool atBottom: index >= 2
                    readonly property real mark: ScreenScale.w(20)
                    readonly property real thick: ScreenScale.w(3)
                    x: atRight ? overlay.cutLeft + overlay.side - mark : overlay.cutLeft
                    y: atBottom ? overlay.cutTop + overlay.side - mark : overlay.cutTop
                    width: mark
                    height: mark
                    Rectangle {
                        width: corner.mark
                        height: corner.thick
                        y: corner.atBottom ? corner.mark - corner.thick : 0
                        color: Theme.accent
                    }
                    Rectangle {
                        width: corner.thick
                        height: corner.mark
                        x: corner.atRight ? corner.mark - corner.thick : 0
                        color: Theme.accent
                    }
                }
            }
        }

        // The moving scan line, while the camera runs.
        Item {
            id: lineBox
            objectName: "mobileScanLineBox"
            visible: scan.status === MobileScanState.Scanning
            anchors.centerIn: parent
            width: root.landscape ? 0.8 * root.height : 0.8 * root.width
            height: root.landscape ? 0.8 * root.width : 0.8 * root.height
            rotation: root.landscape ? 90 : 0
            Rectangle {
                id: line
                objectName: "mobileScanLine"
                x: ScreenScale.w(8)
                y: ScreenScale.w(10)
                width: lineBox.width - ScreenScale.w(16)
                height: ScreenScale.w(1.5)
                color: Theme.accent
                // The soft shadow under the line.
                Rectangle {
                    anchors.top: parent.bottom
                    width: parent.width
                    height: ScreenScale.w(8)
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.withAlpha(Theme.accent, 0.35) }
                        GradientStop { position: 1; color: Theme.transparent }
                    }
                }
                SequentialAnimation on y {
                    running: lineBox.visible
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: ScreenScale.w(10); to: lineBox.height - ScreenScale.w(10)
                        duration: 2000; easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        from: lineBox.height - ScreenScale.w(10); to: ScreenScale.w(10)
                        duration: 2000; easing.type: Easing.InOutQuad
                    }
                }
            }
        }

        ScannerErrorWidget {
            objectName: "mobileScanError"
            anchors.fill: parent
            visible: scan.status === MobileScanState.Error
            message: scan.errorMessage
            detail: scan.errorDetail
        }
    }
}
