import QtQuick
import Cashier.Kit

// A label and its value on one line; the value ends in "…" when it has no room. With `fillLabel`
// the label takes the free width and the value keeps its own. A gap parts the two, since a
// label's trailing space is not drawn.
Item {
    id: row
    property string label: ""
    property string value: ""
    property string valueName: ""
    property color labelColor: Theme.textPrimary
    property color valueColor: Theme.textPrimary
    property real labelSize: ScreenScale.w(14)
    property real valueSize: ScreenScale.w(14)
    property bool valueBold: false
    property bool fillLabel: false
    readonly property real gap: label !== "" && value !== "" ? ScreenScale.w(6) : 0

    // Whole pixels, so that a row as wide as its texts leaves neither of them a hair too narrow.
    implicitWidth: Math.ceil(labelText.implicitWidth + gap + valueText.implicitWidth)
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    AppText {
        id: labelText
        anchors.verticalCenter: parent.verticalCenter
        width: row.fillLabel ? Math.max(0, row.width - row.gap - valueText.implicitWidth) : Math.min(implicitWidth, row.width)
        text: row.label
        font.pixelSize: row.labelSize
        color: row.labelColor
        elide: Text.ElideRight
    }
    AppText {
        id: valueText
        objectName: row.valueName
        anchors.verticalCenter: parent.verticalCenter
        x: row.fillLabel ? row.width - width : labelText.width + row.gap
        width: row.fillLabel ? implicitWidth : Math.max(0, row.width - x)
        text: row.value
        font.pixelSize: row.valueSize
        font.bold: row.valueBold
        color: row.valueColor
        elide: Text.ElideRight
    }
}
