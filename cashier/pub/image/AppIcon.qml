import QtQuick
import Cashier.Kit

// One picture of the program, by its name as a file of "assets/images/" (for example
// "assets/images/return_icon.png"), drawn as the ImageAssets table says: a glyph of the icon
// font, a drawing of the program's own, a named tile or a fill. Its size is the table's (design
// units) unless `size` gives another, scaled by `u`; `tint` replaces the colour of a glyph. A
// name the table lacks shows a neutral placeholder (and is logged once).
Item {
    id: icon

    property string name: ""
    // Design units; 0 keeps the table's size.
    property real size: 0
    property real u: ScreenScale.factor
    property var tint: undefined
    // The caller paints the thing's name beside the picture: a named tile then shows its glyph
    // alone, not the same name a second time (a tile without a glyph keeps its name: it is all the
    // tile shows).
    property bool namedBeside: false

    readonly property var entry: ImageAssets.describe(icon.name)
    readonly property string kind: entry.kind
    readonly property real side: (icon.size > 0 ? icon.size : entry.size) * icon.u

    implicitWidth: side
    implicitHeight: side

    // An arrow or chevron along the line of reading points the reading way: a mirrored (right-to-
    // left) layout flips it. One turned up or down by its name or its rotation stays as it is.
    readonly property bool flipped: icon.LayoutMirroring.enabled && icon.kind === "glyph" && icon.rotation === 0
        // arrow_back_ios_new, arrow_forward_ios, chevron_left/right, arrow_back/forward,
        // keyboard_double_arrow_left/right, backspace
        && [0xe2ea, 0xe5e1, 0xe5cb, 0xe5cc, 0xe5c4, 0xe5c8, 0xeac3, 0xeac9, 0xe14a]
            .indexOf(icon.entry.text ? icon.entry.text.codePointAt(0) : 0) >= 0
        && !/(^|_)(up|down)(_|$)/.test(icon.name)

    AppText {
        objectName: "appIconGlyph"
        visible: icon.kind === "glyph"
        anchors.centerIn: parent
        text: visible ? icon.entry.text : ""
        face: AppText.Icon
        font.pixelSize: Math.max(1, Math.min(icon.width, icon.height))
        transform: Scale { xScale: icon.flipped ? -1 : 1; origin.x: icon.width / 2 }
        color: icon.tint !== undefined ? icon.tint : (icon.entry.color || Theme.black)
    }

    Image {
        objectName: "appIconDrawing"
        visible: icon.kind === "drawing"
        anchors.fill: parent
        source: visible ? icon.entry.source : ""
        sourceSize: Qt.size(Math.max(1, Math.ceil(icon.width)), Math.max(1, Math.ceil(icon.height)))
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Rectangle {
        objectName: "appIconTile"
        visible: icon.kind === "tile"
        anchors.fill: parent
        radius: Math.min(width, height) * 0.2
        color: icon.entry.color || Theme.transparent
        border.width: icon.entry.border ? 1 : 0
        border.color: icon.entry.border || Theme.transparent
        Column {
            anchors.centerIn: parent
            width: parent.width * 0.94
            spacing: 0
            AppText {
                objectName: "appIconTileGlyph"
                visible: icon.kind === "tile" && icon.entry.text !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                text: visible ? icon.entry.text : ""
                face: AppText.Icon
                font.pixelSize: Math.max(1, Math.min(icon.width, icon.height) * (!tileLabel.visible ? 0.62 : tileLabel.twoLines ? 0.34 : 0.46))
                color: icon.entry.labelColor || Theme.white
            }
            Text {
                id: tileLabel
                objectName: "appIconTileLabel"
                visible: icon.kind === "tile" && !!icon.entry.label && !(icon.namedBeside && icon.entry.text !== "")
                width: parent.width
                // A name that does not fit one line at the label's size (in some languages) gets
                // two lines, and the glyph above gives up the room for them.
                readonly property real lineSize: Math.max(1, Math.min(icon.width, icon.height) * (icon.entry.text ? 0.3 : 0.5))
                readonly property bool twoLines: visible && icon.entry.text !== "" && oneLine.advanceWidth > width
                // A Chinese or Japanese name without spaces ("扫码支付", "スキャン支払") is one word
                // that reads broken when split: it stays on one line and is drawn smaller.
                readonly property bool oneWord: !/\s/.test(text) && /[\u3040-\u30ff\u3400-\u9fff]/.test(text)
                AppTextMetrics {
                    id: oneLine
                    font.bold: true
                    font.pixelSize: tileLabel.lineSize
                    text: tileLabel.text
                }
                height: twoLines ? Math.min(icon.width, icon.height) * 0.52 : lineSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: visible ? qsTrId(icon.entry.label) : ""
                color: icon.entry.labelColor || Theme.white
                font.bold: true
                font.pixelSize: Math.max(1, lineSize)
                // A long name (in some languages) takes two lines rather than shrinking to one,
                // and a name too long for two lines is drawn smaller, never cut.
                wrapMode: oneWord ? Text.NoWrap : Text.WordWrap
                // Part of the picture: it scales with the icon, however small the icon is drawn
                // (the pay name beside a small tile is the text a cashier reads).
                fontSizeMode: Text.Fit
                minimumPixelSize: 1
            }
        }
    }

    Rectangle {
        objectName: "appIconFill"
        visible: icon.kind === "fill"
        anchors.fill: parent
        radius: icon.entry.radius < 0 ? Math.min(width, height) / 2 : (icon.entry.radius || 0) * icon.u
        border.width: icon.entry.border ? 1 : 0
        border.color: icon.entry.border || Theme.transparent
        gradient: Gradient {
            GradientStop { position: 0; color: icon.entry.color || Theme.transparent }
            GradientStop { position: 1; color: icon.entry.color2 || Theme.transparent }
        }
    }

    // A name the table lacks: a grey frame with a question mark, plain enough to be seen as a
    // gap and not taken for a real picture.
    Rectangle {
        objectName: "appIconPlaceholder"
        visible: icon.kind === "missing"
        anchors.fill: parent
        radius: Math.min(width, height) * 0.15
        color: Theme.surfacePlaceholder
        border.width: 1
        border.color: Theme.borderPlaceholder
        Text {
            anchors.centerIn: parent
            text: "?"
            color: Theme.textPlaceholderInk
            font.bold: true
            font.pixelSize: Math.max(1, Math.min(parent.width, parent.height) * 0.6)
        }
    }
}
