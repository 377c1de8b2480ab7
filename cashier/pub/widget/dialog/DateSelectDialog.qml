import QtQuick
import QtQuick.Controls
import Cashier

// The birthday picker: year, month and day wheels. It closes with "yyyy-MM-dd" or, from the
// close icon, without a result. Opened as a modal dialog that a tap outside does not close.
Rectangle {
    id: dialog
    objectName: "dateSelectDialog"

    property string dateStr: ""
    // The navigator entry this dialog closes (-1: the host listens to finished instead).
    property int dialogId: -1
    signal finished(bool hasResult, string result)

    width: ScreenScale.w(420)
    height: ScreenScale.w(330)
    anchors.centerIn: parent
    radius: ScreenScale.w(8)
    color: "#FFFFFF"

    DateSelectDialogState { id: wheels }
    Component.onCompleted: {
        wheels.setDateInfo(dateStr)
        yearWheel.currentIndex = wheels.yearIndex
        monthWheel.currentIndex = wheels.monthIndex
        dayWheel.currentIndex = wheels.dayIndex
    }

    function close(hasResult, value) {
        if (dialogId >= 0)
            Navigator.closeDialog(dialogId, hasResult ? value : undefined)
        finished(hasResult, hasResult ? value : "")
    }

    // Title bar.
    Item {
        id: titleBar
        width: parent.width
        height: ScreenScale.w(48)
        Text {
            anchors.centerIn: parent
            text: qsTrId("dateSelect")
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: "#333333"
        }
        Text {
            objectName: "dateSelectClose"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(14)
            anchors.verticalCenter: parent.verticalCenter
            text: "✕"
            font.pixelSize: ScreenScale.w(16)
            color: "#999999"
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: dialog.close(false, "") }
        }
    }

    component Wheel: Tumbler {
        id: wheel
        property string unitKey
        property var scrollRule
        visibleItemCount: 5
        width: dialog.width / 3 - ScreenScale.w(12)
        height: ScreenScale.w(200)
        delegate: Text {
            required property var modelData
            required property int index
            text: modelData + qsTrId(wheel.unitKey)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(15)
            color: index === wheel.currentIndex ? "#1990FF" : "#666666"
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
        }
        // The one-step rule: the wheel moves one item from where it stood.
        onCurrentIndexChanged: {
            if (typeof scrollRule !== "function")
                return
            var target = scrollRule(currentIndex)
            if (target >= 0 && target !== currentIndex)
                Qt.callLater(function() { wheel.currentIndex = target })
        }
    }

    Row {
        y: titleBar.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ScreenScale.w(12)
        Wheel {
            id: yearWheel
            objectName: "yearWheel"
            model: wheels.yearList
            unitKey: "year"
            scrollRule: function(i) { return wheels.manageYearScroll(i) }
        }
        Wheel {
            id: monthWheel
            objectName: "monthWheel"
            model: wheels.monthList
            unitKey: "month"
            scrollRule: function(i) { return wheels.manageMounthScroll(i) }
        }
        Wheel {
            id: dayWheel
            objectName: "dayWheel"
            model: wheels.dayList
            unitKey: "day"
            scrollRule: function(i) { return wheels.manageDayScroll(i) }
        }
    }
    Connections {
        target: wheels
        function onIndexesChanged() {
            if (dayWheel.currentIndex !== wheels.dayIndex)
                dayWheel.currentIndex = wheels.dayIndex
        }
    }

    Rectangle {
        objectName: "dateSelectConfirm"
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenScale.w(50)
        radius: dialog.radius
        color: "#1990FF"
        Text {
            anchors.centerIn: parent
            text: qsTrId("queRen")
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(16)
            color: "#FFFFFF"
        }
        MouseArea { anchors.fill: parent; onClicked: dialog.close(true, wheels.result()) }
    }
}
