import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The wheel date-time picker: side by side, equal wheels of year, month, day and, unless only
// dates are edited, hour and minute, on the page's DateSelectLogic (or one of its own while it
// lives). With a column pattern, a year range or an earliest moment it shows that wheel instead.
// Reports the picked moment as "yyyy-MM-dd HH:mm" after the frame in which it changed.
Rectangle {
    id: view
    objectName: "datePickerView"
    required property string dateTime
    // DateType.yymmdd (0) or DateType.yymmddhhmmss (1).
    property int dateType: 1
    property string columnPattern: ""
    property int firstYear: 0
    property int lastYear: 0
    property string earliest: ""
    signal picked(string moment)

    readonly property alias pickerState: wheels
    readonly property var _captions: ({ year: qsTrId("year"), month: qsTrId("month"), day: qsTrId("day"),
                                        hour: qsTrId("hour"), minute: qsTrId("minute") })

    width: ScreenScale.w(440)
    height: ScreenScale.w(250)
    color: Theme.white

    DatePickerViewState {
        id: wheels
        columnPattern: view.columnPattern
        firstYear: view.firstYear
        lastYear: view.lastYear
        earliest: view.earliest
    }
    Component.onCompleted: {
        wheels.start(dateTime, dateType)
        _reported = wheels.picked()
        _ready = true
        _sync()
    }
    Component.onDestruction: wheels.release()

    // The wheels follow the state by assignment, not by binding: a turned wheel tells the state,
    // and the state's answer (a one-step jump, a shorter month clamping the day) is put back
    // without counting as a turn.
    property bool _ready: false
    property bool _syncing: false
    property string _reported: ""
    function _sync() {
        _syncing = true
        for (var i = 0; i < wheelRow.count; ++i) {
            var wheel = wheelRow.itemAt(i)
            var column = wheels.columns[i]
            if (wheel && column)
                wheel.show(column.items, column.index)
        }
        _syncing = false
        _report()
    }
    function _report() {
        var now = wheels.picked()
        if (now === "" || now === _reported)
            return
        _reported = now
        Qt.callLater(function() { view.picked(now) })
    }
    Connections {
        target: wheels
        function onChanged() { if (view._ready) view._sync() }
    }
    function _turned(column, item) {
        if (!_ready || _syncing)
            return
        var standsOn = wheels.turn(column, item)
        if (standsOn < 0)
            return
        _sync()
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: ScreenScale.w(35) * 7
        Repeater {
            id: wheelRow
            model: wheels.columns.length
            delegate: Tumbler {
                id: wheel
                required property int index
                objectName: "picker_" + (wheels.columns[index] ? wheels.columns[index].name : "")
                property var labels: []
                readonly property string unit: wheels.columns[index] ? wheels.columns[index].unit : ""
                function show(items, at) {
                    if (labels.length !== items.length || labels.join("|") !== items.join("|")) {
                        labels = items
                        if (model !== items.length)
                            model = items.length
                    }
                    if (currentIndex !== at)
                        currentIndex = at
                    // A wheel whose item list has just been made stands at its first item until
                    // it is put at the selected one once laid out.
                    Qt.callLater(function() { wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center) })
                }
                model: 0
                wrap: false
                visibleItemCount: 7
                width: view.width / Math.max(1, wheelRow.count)
                height: parent.height
                onCurrentIndexChanged: view._turned(index, currentIndex)
                delegate: AppText {
                    required property int index
                    text: (wheel.labels[index] !== undefined ? wheel.labels[index] : "")
                          + (wheel.unit !== "" ? view._captions[wheel.unit] : "")
                    height: ScreenScale.w(35)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    size: 15
                    color: index === wheel.currentIndex ? Theme.accentBright : Theme.textSecondary
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
                }
            }
        }
    }
}
