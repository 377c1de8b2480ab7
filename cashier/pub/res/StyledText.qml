import QtQuick
import Cashier.Kit

// A text drawn in one of the named styles (TextStylesConfig, TextAndColorConfig). Fields the
// style does not set come from baseFont and baseColor.
Text {
    id: root

    property var textStyle: null
    property font baseFont: Qt.application.font
    property color baseColor: Theme.black87

    readonly property bool _styled: textStyle !== null && textStyle !== undefined

    font: _styled ? textStyle.fontOver(baseFont) : baseFont
    color: _styled && textStyle.hasColor ? textStyle.color : baseColor
    lineHeightMode: Text.ProportionalHeight
    lineHeight: _styled && textStyle.height > 0 ? textStyle.height : 1.0
    elide: _styled && textStyle.ellipsis ? Text.ElideRight : Text.ElideNone

    // Shadows are copies of the text in the shadow's colour, offset and drawn behind it.
    Repeater {
        model: root._styled ? root.textStyle.shadows : []
        delegate: Text {
            required property var modelData
            z: -1
            x: modelData.offset.x
            y: modelData.offset.y
            width: root.width
            height: root.height
            text: root.text
            font: root.font
            color: modelData.color
            lineHeightMode: root.lineHeightMode
            lineHeight: root.lineHeight
            elide: root.elide
            wrapMode: root.wrapMode
            horizontalAlignment: root.horizontalAlignment
            verticalAlignment: root.verticalAlignment
        }
    }

    // A decoration line in a colour of its own (single-line texts).
    Rectangle {
        visible: root._styled && root.textStyle.separateDecoration()
        readonly property real thickness: Math.max(1, root._styled && root.textStyle.decorationThickness > 0
                                                       ? root.textStyle.decorationThickness : 1)
        color: root._styled ? root.textStyle.decorationColor : Theme.transparent
        x: 0
        width: Math.min(root.contentWidth, root.width)
        height: thickness
        y: root._styled && root.textStyle.decoration === 1
           ? root.baselineOffset + thickness + 1
           : root.baselineOffset - root.font.pixelSize * 0.3
    }
}
