import QtQuick
import Cashier.Kit
import Cashier.OperationPanel

// The button of an operation panel column: an outlined caption 44 units high, blue while it has
// an action, grey without one or when dimmed; an optional round red badge at the top right. Inside
// an OperationPanelButtons column it takes that column's button height when that is lower. A
// caption wraps to two lines at its own size, between words only; one that needs three (a long
// translation) sets them closer and takes more of the button's height for its face; only one too
// long even so (or with a word wider than the face) shrinks rather than run over its outline.
Item {
    id: button
    objectName: "operationPanelButton"

    property string caption: ""
    // Without an action the button ignores presses.
    property bool hasAction: true
    property bool showBadge: false
    property string badgeText: ""
    property bool dimmed: false
    signal pressed()

    readonly property bool _greyBorder: !hasAction || dimmed
    // Whether the caption takes three lines or more at its own size, as the face lays it out.
    readonly property bool _threeLines: captionLines.lineCount > 2
    // Marks the button for the column that counts its buttons.
    readonly property bool operationPanelButton: true
    readonly property real _fitHeight: {
        for (let p = parent; p; p = p.parent)
            if (p.operationButtonHeight !== undefined)
                return p.operationButtonHeight
        return 0
    }

    width: parent ? parent.width : ScreenScale.w(74)
    height: _fitHeight > 0 ? Math.min(ScreenScale.w(44), _fitHeight) : ScreenScale.w(44)

    Rectangle {
        id: face
        objectName: "operationPanelButtonFace"
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(4)
        anchors.rightMargin: ScreenScale.w(4)
        anchors.topMargin: button.height * (button._threeLines ? 2 : 5) / 44
        anchors.bottomMargin: button.height * (button._threeLines ? 2 : 5) / 44
        radius: ScreenScale.w(3)
        color: Theme.white
        border.width: 1
        border.color: button._greyBorder ? Theme.borderGrey : Theme.accent

        AppText {
            id: captionLines
            visible: false
            width: caption.width
            text: button.caption
            wrapMode: Text.WordWrap
            font: caption.font
        }
        AppText {
            id: caption
            objectName: "operationPanelButtonCaption"
            anchors.fill: parent
            anchors.leftMargin: ScreenScale.w(2)
            anchors.rightMargin: ScreenScale.w(2)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A Japanese caption breaks where a word of kanji starts after kana ("調理票を /
            // 再印刷") or after a mark ("・"), never inside a word of kana or of kanji: the
            // letters of a word are joined (U+2060).
            text: LineBreaks.keepKanaWhole(button.caption)
            wrapMode: Text.WordWrap
            // Two lines fit the face at the caption's own size; only a longer text shrinks.
            lineHeight: button._threeLines ? 0.8 : 0.9
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(7))
            size: 10
            color: button.hasAction ? Theme.textStrong : Theme.textPlaceholder
        }
        MouseArea {
            anchors.fill: parent
            enabled: button.hasAction
            onClicked: button.pressed()
        }
    }
    Rectangle {
        objectName: "operationPanelButtonBadge"
        visible: button.showBadge
        width: ScreenScale.w(14)
        height: width
        radius: width / 2
        color: Theme.negative
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(16) - width / 2
        AppText {
            anchors.centerIn: parent
            text: button.badgeText
            color: Theme.white
            size: 8
        }
    }
}
