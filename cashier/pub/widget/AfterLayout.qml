import QtQuick

// A layout probe: lays its child out as a plain box and, after every layout of its box, reports
// the box at the end of the frame, so the caller reads the final size (and, through offset(),
// the position on screen).
Item {
    id: probe
    default property alias child: content.data
    signal laidOut(Item box)

    function offset() { return probe.mapToGlobal(0, 0) }

    implicitWidth: content.childrenRect.width
    implicitHeight: content.childrenRect.height

    function _queue() { Qt.callLater(probe._report) }
    function _report() { probe.laidOut(probe) }

    onWidthChanged: _queue()
    onHeightChanged: _queue()
    onXChanged: _queue()
    onYChanged: _queue()
    Component.onCompleted: _queue()

    Item {
        id: content
        anchors.fill: parent
    }
}
