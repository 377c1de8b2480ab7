import QtQuick
import Cashier.Kit

// The variants section: the single variant's fields, or the table of several variants.
Item {
    id: spec
    property QtObject logic: null
    property int revision: 0
    readonly property bool various: { spec.revision; return spec.logic ? spec.logic.field("isVariousSpec") === true : false }

    width: parent ? parent.width : 0
    height: loader.height

    Connections {
        target: spec.logic
        function onUpdated(keys) { if (keys.indexOf("spec") >= 0) spec.revision++ }
    }
    Loader {
        id: loader
        width: parent.width
        sourceComponent: spec.various ? variousComponent : singleComponent
    }
    Component {
        id: singleComponent
        SingleSpecContainer { logic: spec.logic }
    }
    Component {
        id: variousComponent
        VariousSpecContainer { logic: spec.logic }
    }
}
