import QtQuick
import Cashier.Kit

// One labelled row of the stock dialog: the label (with a red "*" when required) in a column of
// its own, then the row's controls. A label too long for its column takes a second line, broken
// between words, and the row grows to hold it. A tap on the row outside its controls runs `tapped`.
Item {
    id: row
    default property alias controls: content.data
    property string label: ""
    property bool required: false
    property real labelWidth: ScreenScale.w(160)
    signal tapped()
    width: parent ? parent.width : 0
    height: Math.max(ScreenScale.w(44), labelText.implicitHeight + ScreenScale.w(8))
    MouseArea { anchors.fill: parent; onClicked: row.tapped() }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: row.labelWidth
        AppText {
            id: mark
            visible: row.required
            text: "*"
            size: 15
            color: Theme.negativeBright
        }
        AppText {
            id: labelText
            // The column's width less the mark and a gap before the controls.
            width: row.labelWidth - (mark.visible ? mark.implicitWidth : 0) - ScreenScale.w(8)
            // Next to the mark in every script, as a label sized to its text would be.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            text: row.label
            size: 15
            color: Theme.textPrimary
        }
    }
    Row {
        id: content
        x: row.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(10)
    }
}
