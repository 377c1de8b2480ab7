import QtQuick
import QtQuick.Controls
import Cashier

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
    property bool _ready: false
    function _report() { if (_ready) Qt.callLater(function() { view.picked(wheels.picked()) }) }

    spacing: ScreenScale.w(8)
    height: ScreenScale.w(150)

    component Wheel: Tumbler {
        id: wheel
        property string suffix: ""
        visibleItemCount: 5
        width: ScreenScale.w(70)
        height: view.height
        delegate: Text {
            required property var modelData
            required property int index
            text: (typeof modelData === "number" ? (modelData < 10 ? "0" : "") + modelData : modelData) + wheel.suffix
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(14)
            color: index === wheel.currentIndex ? "#1990FF" : "#666666"
        }
    }

    Wheel {
        objectName: "pickerYear"
        model: wheels.years
        currentIndex: wheels.yearIndex
        onCurrentIndexChanged: { wheels.yearIndex = currentIndex; view._report() }
    }
    Wheel {
        objectName: "pickerMonth"
        model: 12
        delegate: Text {
            required property int index
            text: (index + 1 < 10 ? "0" : "") + (index + 1)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: ScreenScale.w(14)
            color: "#333333"
        }
        currentIndex: wheels.monthIndex
        onCurrentIndexChanged: { wheels.monthIndex = currentIndex; view._report() }
    }
    Wheel {
        objectName: "pickerDay"
        model: wheels.dayCount
        delegate: Text {
            required property int index
            text: (index + 1 < 10 ? "0" : "") + (index + 1)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: ScreenScale.w(14)
            color: "#333333"
        }
        currentIndex: wheels.dayIndex
        onCurrentIndexChanged: { wheels.dayIndex = currentIndex; view._report() }
    }
    Wheel {
        objectName: "pickerHour"
        visible: wheels.withTime
        model: 24
        delegate: Text {
            required property int index
            text: (index < 10 ? "0" : "") + index
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: ScreenScale.w(14)
            color: "#333333"
        }
        currentIndex: wheels.hour
        onCurrentIndexChanged: { wheels.hour = currentIndex; view._report() }
    }
    Wheel {
        objectName: "pickerMinute"
        visible: wheels.withTime
        model: 60
        delegate: Text {
            required property int index
            text: (index < 10 ? "0" : "") + index
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: ScreenScale.w(14)
            color: "#333333"
        }
        currentIndex: wheels.minute
        onCurrentIndexChanged: { wheels.minute = currentIndex; view._report() }
    }
}
