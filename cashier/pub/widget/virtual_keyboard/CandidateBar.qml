import QtQuick
import Cashier.Kit

// The candidate strip above the search keyboard: in Chinese mode it shows the composition and
// its candidates; outside Chinese mode it shows nothing and takes no space.
Rectangle {
    id: bar
    objectName: "candidateBar"

    signal selected(string candidate)

    readonly property bool _chinese: KeyboardProviders.keyboardMode.isChinese
    readonly property string _composition: KeyboardProviders.pinyinInput.state
    readonly property var _candidates: KeyboardProviders.pinyinInput.candidates
    readonly property real _fontSize: ScreenScale.w(15)

    visible: _chinese
    implicitHeight: _chinese ? ScreenScale.w(44) : 0
    color: Theme.surfaceGrey
    radius: ScreenScale.w(4)

    function _scrollRight() {
        if (list.width <= 0)
            return
        var maxX = Math.max(0, list.contentWidth - list.width)
        scrollAnimation.stop()
        scrollAnimation.to = Math.min(Math.max(list.contentX + 200, 0), maxX)
        scrollAnimation.start()
    }

    AppText {
        objectName: "candidateHint"
        anchors.centerIn: parent
        visible: bar._composition.length === 0
        text: "输入拼音以获取候选词"
        font.pixelSize: bar._fontSize
        color: Theme.textHint
    }

    Rectangle {
        id: pill
        objectName: "candidateComposition"
        visible: bar._composition.length > 0
        x: ScreenScale.w(6)
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height * 0.66
        width: compositionText.implicitWidth + ScreenScale.w(16)
        radius: height / 2
        color: Theme.accentBright
        AppText {
            id: compositionText
            anchors.centerIn: parent
            text: bar._composition
            font.pixelSize: bar._fontSize
            color: Theme.white
        }
    }

    Item {
        id: rest
        visible: bar._composition.length > 0
        anchors.left: pill.right
        anchors.leftMargin: ScreenScale.w(8)
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        AppText {
            objectName: "candidateNone"
            anchors.centerIn: parent
            visible: bar._candidates.length === 0
            text: "无匹配候选词"
            font.pixelSize: bar._fontSize
            color: Theme.textHint
        }

        // All candidates sit in one scrolling row (no paging).
        Flickable {
            id: list
            objectName: "candidateList"
            visible: bar._candidates.length > 0
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.rightMargin: ScreenScale.w(4)
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height * 0.74
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: tiles.width
            contentHeight: height
            Row {
                id: tiles
                height: list.height
                spacing: ScreenScale.w(6)
                Repeater {
                    model: bar._candidates
                    delegate: Rectangle {
                        required property string modelData
                        required property int index
                        objectName: "candidate_" + index
                        height: list.height
                        width: Math.max(height, tileText.implicitWidth + ScreenScale.w(16))
                        radius: ScreenScale.w(4)
                        color: Theme.white
                        border.width: 1
                        border.color: Theme.borderKeyboard
                        AppText {
                            id: tileText
                            anchors.centerIn: parent
                            text: parent.modelData
                            font.pixelSize: bar._fontSize * 1.1
                            font.bold: true
                            color: Theme.black
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: bar.selected(parent.modelData)
                        }
                    }
                }
            }
            NumberAnimation {
                id: scrollAnimation
                target: list
                property: "contentX"
                duration: 200
                easing.type: Easing.OutCubic
            }
            // A mouse wheel moves the row sideways by the wheel's vertical delta, at once.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: (wheel) => {
                    var delta = wheel.pixelDelta.y !== 0 ? -wheel.pixelDelta.y : -wheel.angleDelta.y
                    var maxX = Math.max(0, list.contentWidth - list.width)
                    scrollAnimation.stop()
                    list.contentX = Math.min(Math.max(list.contentX + delta, 0), maxX)
                }
            }
        }

        AppText {
            id: arrow
            objectName: "candidateArrow"
            visible: bar._candidates.length > 0
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(6)
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            font.pixelSize: bar._fontSize * 1.6
            color: Theme.textHint
            MouseArea {
                anchors.fill: parent
                anchors.margins: -ScreenScale.w(6)
                onClicked: bar._scrollRight()
            }
        }
    }
}
