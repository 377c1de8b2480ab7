import QtQuick
import Cashier.Kit

// A labelled number with minus and plus buttons, without bounds; it reports each new value.
Item {
    id: row
    property string label: ""
    property int startValue: 0
    property int value: 0
    signal plus(int value)
    signal minus(int value)
    implicitHeight: ScreenScale.w(56)
    // Taken from the host once, when the row first shows.
    Component.onCompleted: value = startValue

    Text {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        textFormat: Text.StyledText
        text: "<font color='" + Theme.negativeBright + "'>* </font>" + row.label + ":"
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textPrimary
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(12)
        Rectangle {
            objectName: "printerOffsetMinus"
            width: ScreenScale.w(34); height: width; radius: ScreenScale.w(4)
            color: Theme.white
            border.color: Theme.borderGrey
            Text { anchors.centerIn: parent; text: "−"; font.pixelSize: ScreenScale.w(18); color: Theme.textPrimary }
            TapHandler { onTapped: { row.value -= 1; row.minus(row.value) } }
        }
        Text {
            objectName: "printerOffsetValue"
            width: ScreenScale.w(48)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.value
            font.pixelSize: ScreenScale.w(16)
            color: Theme.textPrimary
        }
        Rectangle {
            objectName: "printerOffsetPlus"
            width: ScreenScale.w(34); height: width; radius: ScreenScale.w(4)
            color: Theme.white
            border.color: Theme.borderGrey
            Text { anchors.centerIn: parent; text: "+"; font.pixelSize: ScreenScale.w(18); color: Theme.textPrimary }
            TapHandler { onTapped: { row.value += 1; row.plus(row.value) } }
        }
    }
}
