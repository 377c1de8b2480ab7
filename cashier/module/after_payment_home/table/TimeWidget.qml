import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The time since a table's order started, rebuilt when the table screen's minute value moves.
Text {
    required property var startTime
    property real u: ScreenScale.factor
    objectName: "tableCardTime"
    // The translation is read in the binding, so a change of language rebuilds it too.
    text: (qsTrId("howManyMinutes"), TableTime.clockValue, TableTime.text(startTime))
    font.pixelSize: 12 * u
    color: Theme.white
    elide: Text.ElideRight
}
