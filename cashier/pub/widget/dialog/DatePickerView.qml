import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The wheels of the date-range picker. Reports the picked moment as "yyyy-MM-dd HH:mm" after the
// frame in which it changed.
Row {
    id: view
    objectName: "datePickerView"
    required property string dateTime
    property int dateType: DateType.yymmddhhmmss
    signal picked(string moment)

    DatePickerViewState { id: wheels }
    Component.onCompleted: {
        wheels.start(dateTime, dateType)
        _ready = true
    }

    // The wheels follow the state by assignment, not by binding: a turned wheel writes the state,
    // and the state's answer (a shorter month clamping the day) is put back without counting as a
    // turn.
    property bool _ready: false
    property bool _syncing: false
    function _sync() {
        _syncing = true
        yearWheel.show(wheels.years, wheels.yearIndex)
        monthWheel.show(12, wheels.monthIndex)
        dayWheel.show(wheels.dayCount, wheels.dayIndex)
        hourWheel.show(24, wheels.hour)
        minuteWheel.show(60, wheels.minute)
        _syncing = false
    }
    Connections {
        target: wheels
        function onChanged() { view._sync() }
    }
    function _turned(apply) {
        if (!_ready || _syncing)
            return
        var before = wheels.picked()
        apply()
        if (wheels.picked() !== before)
            Qt.callLater(function() { view.picked(wheels.picked()) })
    }

    spacing: ScreenScale.w(8)
    height: ScreenScale.w(150)

    component Wheel: Tumbler {
        id: wheel
        // The item texts: a list of labels, or numbers from `first` written with two digits.
        property var labels: null
        property int first: 1
        function show(items, index) {
            if (typeof items === "number") {
                if (labels !== null || model !== items) {
                    labels = null
                    model = items
                }
            } else if (labels === null || labels.length !== items.length) {
                labels = items
                model = items.length
            }
            if (currentIndex !== index)
                currentIndex = index
            // A wheel whose item list has just been made stands at its first item until it is
            // put at the selected one once laid out.
            Qt.callLater(function() { wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center) })
        }
        model: 0
        visibleItemCount: 5
        width: ScreenScale.w(70)
        height: view.height
        delegate: Component {
            Text {
                required property int index
                text: wheel.labels !== null ? (wheel.labels[index] !== undefined ? wheel.labels[index] : "")
                                            : ((index + wheel.first < 10 ? "0" : "") + (index + wheel.first))
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(14)
                color: index === wheel.currentIndex ? Theme.accentBlue : Theme.textSecondary
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
            }
        }
    }

    Wheel {
        id: yearWheel
        objectName: "pickerYear"
        wrap: false
        onCurrentIndexChanged: view._turned(function() { wheels.yearIndex = yearWheel.currentIndex })
    }
    Wheel {
        id: monthWheel
        objectName: "pickerMonth"
        onCurrentIndexChanged: view._turned(function() { wheels.monthIndex = monthWheel.currentIndex })
    }
    Wheel {
        id: dayWheel
        objectName: "pickerDay"
        onCurrentIndexChanged: view._turned(function() { wheels.dayIndex = dayWheel.currentIndex })
    }
    Wheel {
        id: hourWheel
        objectName: "pickerHour"
        visible: wheels.withTime
        first: 0
        onCurrentIndexChanged: view._turned(function() { wheels.hour = hourWheel.currentIndex })
    }
    Wheel {
        id: minuteWheel
        objectName: "pickerMinute"
        visible: wheels.withTime
        first: 0
        onCurrentIndexChanged: view._turned(function() { wheels.minute = minuteWheel.currentIndex })
    }
}
