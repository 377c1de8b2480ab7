import QtQuick
import Cashier.Kit

// A switch half-row: on when the state value equals its on code; a tap hands the other code on.
EditorCell {
    id: sw
    property var onCode
    property var offCode
    property string field: ""
    signal changed(var code)

    readonly property bool isOn: { sw.revision; return sw.logic ? sw.logic.field(sw.field) === sw.onCode : false }

    CustomSwitchButton {
        objectName: sw.objectName + "Button"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        value: sw.isOn
        onTapped: {
            if (sw.logic)
                sw.logic.unFocus()
            sw.changed(sw.isOn ? sw.offCode : sw.onCode)
        }
    }
}
